// The music switch: the stored "MUSIC" switch and the menu theme.
#include "engine/nodes/MenuItemToggle.h"
#include "services/LumoAudio.h"
#include "shell/SceneMenu.h"

// The toggle has already moved: state 0 shows music on, state 1 music off.
void SceneMenu::ButtonMusikCallback(eng::Ref*) {
    LumoAudio::playEffect("sfx/touch");
    const bool musicOn = musicToggle->getSelectedIndex() == 0;
    LumoAudio::setMusicEnabled(musicOn);
    if (musicOn && !LumoAudio::isBackgroundMusicPlaying()) LumoAudio::playBackgroundMusic("sfx/theme", true);
    if (!musicOn && LumoAudio::isBackgroundMusicPlaying()) LumoAudio::stopBackgroundMusic();
}
