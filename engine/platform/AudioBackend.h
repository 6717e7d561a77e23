#pragma once
// What a sound player does. AudioEngine hands out the effect ids and calls one backend:
// the recording one when headless, SDL_mixer's in a window.
#include <string>

namespace eng {

struct EffectRequest {
    std::string path;
    bool loop = false;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
};

enum class EffectState { Unknown, Playing, Paused, Stopped, Finished };
enum class MusicState { None, Playing, Paused, Stopped, Finished };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False when the effect cannot be played; the id is then never used.
    virtual bool playEffect(int id, const EffectRequest& request) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual EffectState effectState(int id) const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setMaxEffectStreams(int streams) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual MusicState musicState() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

    // Stops everything and releases loaded sounds.
    virtual void end() = 0;
};

}  // namespace eng
