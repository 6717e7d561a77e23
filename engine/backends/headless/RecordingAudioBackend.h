#pragma once
// The headless sound player: plays nothing and records everything, so tests and the
// runner can see what the app asked for. A non-looped sound never ends on its own:
// a test ends it with finishEffect / finishMusic.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/AudioBackend.h"

namespace eng {

struct RecordedEffect {
    int id = 0;
    EffectRequest request;
    EffectState state = EffectState::Playing;
};

struct RecordedMusic {
    std::string path;
    bool loop = false;
    MusicState state = MusicState::Playing;
    bool dataReleased = false;
};

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr int kDefaultMaxEffectStreams = 32;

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

    // Ends a playing, non-looped effect or track as if it had reached its end; a looped,
    // paused or stopped one is left alone (result false).
    bool finishEffect(int id);
    bool finishMusic();

    // Every play in order, with its current state.
    const std::vector<RecordedEffect>& effects() const { return _effects; }
    const RecordedEffect* findEffect(int id) const;
    // Every track started, in order; the last one is the current music.
    const std::vector<RecordedMusic>& musicTracks() const { return _music; }
    const RecordedMusic* currentMusic() const { return _music.empty() ? nullptr : &_music.back(); }
    const std::vector<std::string>& preloads() const { return _preloads; }
    const std::vector<std::string>& unloads() const { return _unloads; }
    bool isPreloaded(const std::string& path) const { return _loaded.count(path) > 0; }
    int maxEffectStreams() const { return _maxStreams; }
    int endCount() const { return _endCount; }

private:
    RecordedEffect* effect(int id);
    // Leaves a stream-holding effect in a final state and frees its stream.
    void release(int id, EffectState finalState);
    void keepStreamsWithin(int streams);

    std::vector<RecordedEffect> _effects;
    std::unordered_map<int, size_t> _byId;
    // Effects holding a stream (playing or paused), oldest first.
    std::vector<int> _streams;
    std::vector<std::string> _preloads;
    std::vector<std::string> _unloads;
    std::unordered_set<std::string> _loaded;
    std::vector<RecordedMusic> _music;
    float _musicVolume = 1;
    int _maxStreams = kDefaultMaxEffectStreams;
    int _endCount = 0;
};

}  // namespace eng
