#pragma once
// A sound as a step of an action sequence: plays when the sequence reaches it.
#include <concepts>
#include <string>

#include "engine/actions/Action.h"

// LumoAudio::playEffect at full gain; the effect id or -1.
int playEffect(const std::string& sound, bool loop = false, bool direct = false);
// The loop is a flag: a gain in its place (LumoAudio::playEffect takes the gain second)
// does not compile.
int playEffect(const std::string& sound, std::floating_point auto loop, auto... rest) = delete;

class PlayEffect : public eng::ActionInstant {
public:
    static PlayEffect* create(const std::string& sound, bool loop, bool direct);
    bool initData(const std::string& sound, bool loop, bool direct);

    // A sound has no reverse: both give the same step anew.
    PlayEffect* clone() const;
    PlayEffect* reverse() const;

    std::string sound;
    bool loop = false;
    bool direct = false;

protected:
    void execute() override;

private:
    friend class eng::Making;
    PlayEffect() = default;
};
