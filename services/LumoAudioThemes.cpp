#include <random>
#include <utility>

#include "engine/base/Random.h"
#include "services/LumoAudio.h"

namespace {

// Replaces whatever plays; the music switch decides.
void playTheme(const std::string& name) {
    if (!LumoAudio::isMusicEnabled()) return;
    if (LumoAudio::isBackgroundMusicPlaying()) LumoAudio::stopBackgroundMusic();
    LumoAudio::playBackgroundMusic(name, true);
}

}  // namespace

void LumoAudio::playMainTheme() {
    // A theme that already plays is not restarted.
    if (isBackgroundMusicPlaying() || !isMusicEnabled()) return;
    playBackgroundMusic("sfx/theme", true);
}

void LumoAudio::playGameTheme() { playTheme("sfx/gameplay"); }

void LumoAudio::playGameTheme(int n) { playTheme("sfx/gameplay" + std::to_string(n)); }

void LumoAudio::playGameTheme(int a, int b) {
    // The distribution is undefined for reversed bounds; the range is the same either way.
    if (a > b) std::swap(a, b);
    std::uniform_int_distribution<int> pick(a, b);
    playGameTheme(pick(eng::randomEngine()));
}
