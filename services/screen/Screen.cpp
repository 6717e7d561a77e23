#include "services/screen/Screen.h"

#include <utility>

#include "services/LumoAudio.h"
#include "services/screen/PressBounce.h"

bool Screen::takeWayOut() {
    if (wayOutTaken()) return false;
    state = State::Leaving;
    return true;
}

int Screen::playSound(const std::string& name, float gain, bool loop) const {
    if (isSilent()) return -1;
    return LumoAudio::playEffect(name, gain, loop, false);
}

void Screen::pressWithSound(eng::Node* button, std::function<void()> afterBounce) const {
    playSound(kTouchSound);
    button->runAction(PressBounce::create(std::move(afterBounce)));
}
