#include "services/LumoAudio.h"

void LumoAudio::playMainTheme() {
    // A theme that already plays is not restarted.
    if (isBackgroundMusicPlaying() || !isMusicEnabled()) return;
    playBackgroundMusic("sfx/theme", true);
}
