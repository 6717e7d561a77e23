#pragma once
// The engine's sound player: effects by id and one background music track.
//
// Effect ids are positive and never reused, not even after end() or a backend change;
// stopping, pausing or resuming 0, -1 or an unknown id does nothing.
// Music counts as playing only while it sounds: paused music is not playing, so
// "start the theme unless music plays" restarts it after a pause.
// These requests are traced every time: effect, effect_stop, effects_stop_all,
// effect_preload, effect_unload, music, music_stop, music_pause, music_resume.
// These only when a listener hears a change: effect_pause and effect_resume (that effect
// paused or sounding again), effects_pause_all and effects_resume_all (at least one did),
// music_volume (the volume changed in thousandths) and effect_streams (a new limit;
// the first one set on a backend always, as the engine does not know a backend's default).
// Java callbacks reach the player from their own thread, so calls are serialised. It plays
// on the backend installed (installBackends).
#include <string>

#include "engine/platform/AudioBackend.h"

namespace eng {

class AudioEngine {
public:
    // Returns the new effect's id, or -1 when the backend could not play it.
    static int playEffect(const std::string& fullPath, bool loop = false, float pitch = 1, float pan = 0,
                          float gain = 1);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static EffectState getEffectState(int id);
    static void preloadEffect(const std::string& fullPath);
    static void unloadEffect(const std::string& fullPath);
    // At most this many effects hold a stream (playing or paused); a new effect past the
    // limit stops the oldest one, so the sound the child just caused is always heard.
    static void setMaxEffectStreams(int streams);

    static void playBackgroundMusic(const std::string& fullPath, bool loop = false);
    static void stopBackgroundMusic(bool releaseData = false);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    // Clamped to [0, 1].
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    static void end();
};

}  // namespace eng
