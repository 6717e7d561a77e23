#pragma once
// The sound player on SDL_mixer: effects on mixer channels (one per stream, up to the
// limit), music on the mixer's own stream. Effects and music that reach their end are
// reported finished, as the recording player lets tests report them.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace eng {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kDefaultMaxEffectStreams = 32;

    // Empty when no sound device opens (the reason in *why). One player at a time.
    static std::shared_ptr<MixerAudioBackend> open(std::string* why);
    ~MixerAudioBackend() override;

    bool playEffect(int id, const EffectRequest& request) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    EffectState effectState(int id) const override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setMaxEffectStreams(int streams) override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    MusicState musicState() const override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override;

    void end() override;

private:
    MixerAudioBackend() = default;
    struct Effect {
        int channel = -1;
        EffectState state = EffectState::Playing;
    };

    // Takes in what the mixer reported finished since the last call.
    void collectFinished() const;
    // A relative path resolves against the search path.
    static std::string resolved(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    void release(int id, EffectState finalState);
    void keepStreamsWithin(int streams);

    mutable std::map<int, Effect> _effects;
    mutable std::vector<int> _streams;         // ids holding a channel, oldest first
    mutable std::map<int, int> _channelOwner;  // channel -> id
    std::map<std::string, Mix_Chunk*> _chunks;
    Mix_Music* _music = nullptr;
    mutable MusicState _musicState = MusicState::None;
    bool _musicLoops = false;
    float _musicVolume = 1;
    int _maxStreams = kDefaultMaxEffectStreams;
};

}  // namespace eng
