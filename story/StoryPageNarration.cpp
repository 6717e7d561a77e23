// The narration: four lines voiced one after another, the line being read in red, and
// the voice switch.
#include <cstdio>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemToggle.h"
#include "services/LumoAudio.h"
#include "story/StoryPage.h"

namespace {
constexpr unsigned kVoiceOn = 0;
constexpr unsigned kVoiceOff = 1;  // also shown once the narration has ended
}  // namespace

void StoryPage::sVoice() {
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(kFirstLineDelay)};
    for (int line = 0; line < kLineCount; ++line) {
        steps.push_back(eng::CallFunc::create([this, line] { sVoiceLine(line); }));
        steps.push_back(eng::DelayTime::create(params.delays[static_cast<std::size_t>(line)]));
    }
    steps.push_back(eng::CallFunc::create([this] { cekOtomatis(); }));
    runAction(eng::Sequence::create(steps));
}

// With the voice switched off the timeline runs on silently: nothing sounds and the
// colours stay as they are.
void StoryPage::sVoiceLine(int index) {
    if (!CustomVar::playVoice) return;
    for (int i = 0; i < kLineCount; ++i)
        narrationLine(i)->setColor(i == index ? eng::Color3B::RED : eng::Color3B::BLACK);
    char voice[16];
    std::snprintf(voice, sizeof voice, "sfx/vid%02d%c", params.number, 'a' + index);
    voiceId[static_cast<std::size_t>(index)] = playSound(voice);
}

void StoryPage::cekOtomatis() {
    if (CustomVar::autoPlay && takeWayOut()) {
        closeTarget = CloseTarget::Next;
        afterClosing();
    }
    toggleVoice->setSelectedIndex(kVoiceOff);
    narrationLine(kLineCount - 1)->setColor(eng::Color3B::BLACK);
}

// The switch has already moved to its new index. On: the narration starts again from
// the beginning. Off: the voices stop at once; the timeline goes on to its end.
void StoryPage::switchVoice() {
    if (toggleVoice->getSelectedIndex() == kVoiceOn) {
        stopAllActions();
        CustomVar::playVoice = true;
        sVoice();
    } else {
        CustomVar::playVoice = false;
        for (int id : voiceId) LumoAudio::stop(id);
    }
}
