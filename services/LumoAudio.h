#pragma once
// Sound effects, voices and music by name, under the stored switches "EFFECT" and
// "MUSIC" (both on until written). Names carry no extension: ".ogg" is appended to
// every name, also to one that already has an extension.
//
// A name resolves to the resource root + name, or, when that file is missing, to the
// same name in the voice folder (resource root + "sfx/voices_id" + the part after
// "sfx"). Neither present: "path/format SALAH!" is logged and nothing happens. With
// `direct` the name + ".ogg" goes to the player as it is, whatever the switch says.
#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Node;
}  // namespace eng

class LumoAudio {
public:
    // Paths longer than this are refused (logged, nothing played).
    static constexpr std::size_t kMaxPathLength = 1023;

    // False: names are used under the resource root without looking for the file.
    static bool _autoLanguage;

    static bool isEffectEnabled();
    static void setEffectEnabled(bool enabled);
    static bool isMusicEnabled();
    static void setMusicEnabled(bool enabled);

    // The player's effect id, or -1 when nothing was played (missing file, "EFFECT" off).
    static int playEffect(const std::string& name, float gain = 1.0f, bool loop = false, bool direct = false);
    // A flag where the gain goes would play at full gain without looping (the free
    // playEffect takes the loop second): playEffect("x", true) does not compile.
    static int playEffect(const std::string& name, std::same_as<bool> auto gain, auto... rest) = delete;
    static int playVoice(const std::string& name, bool direct = false);
    static void preloadEffect(const std::string& name, bool direct = false);
    static void unloadEffect(const std::string& name, bool direct = false);

    // Resource root + name + ".ogg"; neither the switch nor the file is checked.
    static void playBackgroundMusic(const std::string& name, bool loop);
    // The music's data stays loaded.
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    // The menu theme "sfx/theme", looped, unless music already plays or "MUSIC" is off.
    static void playMainTheme();

    // -1 and unknown ids do nothing.
    static void stop(int effectId);
    static void pause(int effectId);
    static void resume(int effectId);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();

    static void setMaxStream(int streams);
    static void end();
    static void setAutoLanguage(bool enabled);

    static std::string getFullPath(const std::string& name);
    // For a name with its extension: 1 under the resource root (or not looked for),
    // 2 in the voice folder, 0 missing (logged).
    static int isSFXExist(const std::string& nameWithExtension);
    static std::string getNewPath(const std::string& nameWithExtension);

    // --- Themes, fades, the button melody ---
    // Game themes "sfx/gameplay" and "sfx/gameplay<n>" (n drawn from [a, b] with the shared
    // random engine), looped, replacing any music; nothing while "MUSIC" is off.
    static void playGameTheme();
    static void playGameTheme(int n);
    static void playGameTheme(int a, int b);

    static constexpr float kFadeStepSeconds = 0.06f;
    // Moves the music volume to `volume` in steps of kFadeStepSeconds over `duration`
    // (at least one step, at most as many as an int holds), as actions of the node:
    // stopping them ends the fade.
    static void setVolume(eng::Node* layer, float duration, float volume);
    static void volumeFadeStep();
    static float targetVolume;
    static float volumeNow;
    static float difPerUpdate;
    static int totalUpdate;

    // Appends the integer notes of the JSON file's "song" array; anything else in it is skipped.
    static void setButtonMelodyData(const std::string& path);
    // The next note "sfx/melodi/<n>", or "sfx/touch" when the note has no file; nothing
    // without a melody.
    static void playButtonEffect();
    static std::vector<int> _arrMelody;
    static int _idxArrMelody;

    // The Java layer's length of name + ".ogg"; 0 without it. The second argument is unused.
    static float getDuration(const std::string& name, float unused = 0);

    static std::vector<int> _EffectsID;
    static void removeEffect(int effectId);
    static int playEffectLoop(const std::string& name, bool direct = false);
};
