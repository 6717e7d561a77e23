#include "services/PlayEffect.h"

#include "services/LumoAudio.h"

int playEffect(const std::string& sound, bool loop, bool direct) {
    return LumoAudio::playEffect(sound, 1.0f, loop, direct);
}

PlayEffect* PlayEffect::create(const std::string& sound, bool loop, bool direct) {
    PlayEffect* action = eng::make<PlayEffect>();
    action->initData(sound, loop, direct);
    return action;
}

bool PlayEffect::initData(const std::string& soundName, bool loops, bool isDirect) {
    sound = soundName;
    loop = loops;
    direct = isDirect;
    return true;
}

PlayEffect* PlayEffect::clone() const { return create(sound, loop, direct); }
PlayEffect* PlayEffect::reverse() const { return create(sound, loop, direct); }

// The effect id is dropped, so the action keeps no handle on a looping sound.
void PlayEffect::execute() { playEffect(sound, loop, direct); }
