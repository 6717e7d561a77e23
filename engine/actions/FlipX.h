#pragma once
#include "engine/actions/Action.h"

namespace eng {

// Flips its sprite horizontally, on or off, at once.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

protected:
    void execute() override;

private:
    friend class Making;
    explicit FlipX(bool flipped) : _flipped(flipped) {}

    bool _flipped;
};

}  // namespace eng
