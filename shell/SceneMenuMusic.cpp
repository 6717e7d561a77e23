// The music switch: the stored "MUSIC" switch and the menu theme.
#include "engine/nodes/MenuItemToggle.h"
#include "services/LumoAudio.h"
#include "shell/SceneMenu.h"

// The toggle has already moved: state 0 shows music on, state 1 music off. It acts
// whatever panel is active: a finger held on it while the back key brings the exit
// dialog down still switches it on lifting, and the store must follow the picture.
void SceneMenu::ButtonMusikCallback(eng::Ref*) {
    playSound(kTouchSound);
    const bool musicOn = musicToggle->getSelectedIndex() == 0;
    LumoAudio::setMusicEnabled(musicOn);
    if (musicOn && !LumoAudio::isBackgroundMusicPlaying()) LumoAudio::playBackgroundMusic("sfx/theme", true);
    if (!musicOn && LumoAudio::isBackgroundMusicPlaying()) LumoAudio::stopBackgroundMusic();
}
