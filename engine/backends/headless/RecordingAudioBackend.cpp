/*
 * Keeps the state of sounds as plain data. playEffect appends a record and takes a stream;
 * stopping, finishing or being pushed out by the limit all go through release, which sets the
 * final state and gives the stream back. Records are not removed from _effects, so _byId can hold
 * indexes into it. For music, only the last track in the list changes state.
 */
#include "engine/backends/headless/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

RecordedEffect* RecordingAudioBackend::effect(int id) {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : &_effects[it->second];
}

// The pointer leads into _effects and holds only until the next playEffect, whose push_back may
// move the records.
const RecordedEffect* RecordingAudioBackend::findEffect(int id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : &_effects[it->second];
}

bool RecordingAudioBackend::playEffect(int id, const EffectRequest& request) {
    // Makes room for the new effect: with 32 streams held at a limit of 32, the oldest is stopped
    // and 31 remain. Paused effects count too.
    keepStreamsWithin(_maxStreams - 1);
    _byId[id] = _effects.size();
    _effects.push_back({id, request, EffectState::Playing});
    _streams.push_back(id);
    return true;
}

void RecordingAudioBackend::release(int id, EffectState finalState) {
    RecordedEffect* e = effect(id);
    // An ended effect is no longer in _streams, and erasing the end iterator that find would
    // return is undefined. The check also keeps the first final state from being overwritten.
    if (!e || (e->state != EffectState::Playing && e->state != EffectState::Paused)) return;
    e->state = finalState;
    _streams.erase(std::find(_streams.begin(), _streams.end(), id));
}

void RecordingAudioBackend::keepStreamsWithin(int streams) {
    while (static_cast<int>(_streams.size()) > std::max(streams, 0)) release(_streams.front(), EffectState::Stopped);
}

void RecordingAudioBackend::stopEffect(int id) { release(id, EffectState::Stopped); }

void RecordingAudioBackend::pauseEffect(int id) {
    if (RecordedEffect* e = effect(id); e && e->state == EffectState::Playing) e->state = EffectState::Paused;
}

void RecordingAudioBackend::resumeEffect(int id) {
    if (RecordedEffect* e = effect(id); e && e->state == EffectState::Paused) e->state = EffectState::Playing;
}

void RecordingAudioBackend::stopAllEffects() { keepStreamsWithin(0); }

void RecordingAudioBackend::pauseAllEffects() {
    // Pausing changes the state but not _streams, so looping over it directly is fine.
    for (int id : _streams) pauseEffect(id);
}

void RecordingAudioBackend::resumeAllEffects() {
    for (int id : _streams) resumeEffect(id);
}

EffectState RecordingAudioBackend::effectState(int id) const {
    const RecordedEffect* e = findEffect(id);
    return e ? e->state : EffectState::Unknown;
}

bool RecordingAudioBackend::finishEffect(int id) {
    RecordedEffect* e = effect(id);
    if (!e || e->request.loop || e->state != EffectState::Playing) return false;
    release(id, EffectState::Finished);
    return true;
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    _preloads.push_back(path);
    _loaded.insert(path);
}

void RecordingAudioBackend::unloadEffect(const std::string& path) {
    _unloads.push_back(path);
    _loaded.erase(path);
}

void RecordingAudioBackend::setMaxEffectStreams(int streams) {
    if (streams < 1) {
        log("AudioEngine: ignoring a stream limit of %d", streams);
        return;
    }
    _maxStreams = streams;
    // A lower limit takes effect at once: going to 8 with 10 streams held stops the two oldest.
    keepStreamsWithin(streams);
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    // Closes the previous track while it is still the last entry, without marking its data as
    // released.
    stopMusic(false);
    _music.push_back({path, loop, MusicState::Playing, false});
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    if (_music.empty()) return;
    RecordedMusic& music = _music.back();
    if (music.state == MusicState::Playing || music.state == MusicState::Paused) music.state = MusicState::Stopped;
    // Once set it stays set: a later stop without release does not undo it. This applies to a
    // finished track as well.
    music.dataReleased = music.dataReleased || releaseData;
}

void RecordingAudioBackend::pauseMusic() {
    if (!_music.empty() && _music.back().state == MusicState::Playing) _music.back().state = MusicState::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    if (!_music.empty() && _music.back().state == MusicState::Paused) _music.back().state = MusicState::Playing;
}

bool RecordingAudioBackend::finishMusic() {
    if (_music.empty() || _music.back().loop || _music.back().state != MusicState::Playing) return false;
    _music.back().state = MusicState::Finished;
    return true;
}

MusicState RecordingAudioBackend::musicState() const { return _music.empty() ? MusicState::None : _music.back().state; }

void RecordingAudioBackend::setMusicVolume(float volume) { _musicVolume = volume; }

float RecordingAudioBackend::musicVolume() const { return _musicVolume; }

void RecordingAudioBackend::end() {
    stopAllEffects();
    stopMusic(true);
    // Only the set of loaded sounds is emptied; the records and the preload and unload lists stay
    // readable after the end.
    _loaded.clear();
    ++_endCount;
}

}  // namespace eng
