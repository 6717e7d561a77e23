/*
 * Passes playback control straight to the audio engine and keeps the effect and music switches in
 * the user defaults. Setting a switch only stores it: sounds already playing go on until they are
 * stopped or paused through the calls here. The stored values matter later, when an effect is
 * resolved or a theme is about to start.
 */
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "services/LumoAudio.h"

namespace {

// These strings are the storage keys, so renaming one makes a player's saved choice read as on
// again.
constexpr const char* kEffectSwitch = "EFFECT";
constexpr const char* kMusicSwitch = "MUSIC";

eng::UserDefault& store() { return eng::UserDefault::getInstance(); }

}  // namespace

bool LumoAudio::isEffectEnabled() { return store().getBoolForKey(kEffectSwitch, true); }
void LumoAudio::setEffectEnabled(bool enabled) { store().setBoolForKey(kEffectSwitch, enabled); }
bool LumoAudio::isMusicEnabled() { return store().getBoolForKey(kMusicSwitch, true); }
void LumoAudio::setMusicEnabled(bool enabled) { store().setBoolForKey(kMusicSwitch, enabled); }

void LumoAudio::stopBackgroundMusic() { eng::AudioEngine::stopBackgroundMusic(false); }
bool LumoAudio::isBackgroundMusicPlaying() { return eng::AudioEngine::isBackgroundMusicPlaying(); }
void LumoAudio::pauseBackgroundMusic() { eng::AudioEngine::pauseBackgroundMusic(); }
void LumoAudio::resumeBackgroundMusic() { eng::AudioEngine::resumeBackgroundMusic(); }

void LumoAudio::stop(int effectId) { eng::AudioEngine::stopEffect(effectId); }
void LumoAudio::pause(int effectId) { eng::AudioEngine::pauseEffect(effectId); }
void LumoAudio::resume(int effectId) { eng::AudioEngine::resumeEffect(effectId); }
void LumoAudio::stopAllEffects() { eng::AudioEngine::stopAllEffects(); }
void LumoAudio::pauseAllEffects() { eng::AudioEngine::pauseAllEffects(); }
void LumoAudio::resumeAllEffects() { eng::AudioEngine::resumeAllEffects(); }

void LumoAudio::setMaxStream(int streams) { eng::AudioEngine::setMaxEffectStreams(streams); }
void LumoAudio::end() { eng::AudioEngine::end(); }
// Affects later lookups only; a sound already started keeps playing from its file.
void LumoAudio::setAutoLanguage(bool enabled) { _autoLanguage = enabled; }
