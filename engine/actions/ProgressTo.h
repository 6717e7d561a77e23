#pragma once
#include "engine/actions/Action.h"

namespace eng {

class ProgressTimer;

// Moves a progress timer's percentage from where it stands to a value.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    ProgressTo(float duration, float percentage) : ActionInterval(duration), _to(percentage) {}

    ProgressTimer* _timer = nullptr;
    float _from = 0;
    float _to;
};

}  // namespace eng
