/*
 * Plays effects and music through SDL_mixer and tracks their states. The mixer's callbacks only
 * note that a channel or the music has ended; collectFinished later turns the notes into state
 * changes on the caller's thread, so methods that need the current state call it first. An effect
 * that holds a channel is listed in _effects, _channelOwner and _streams; when it ends it leaves
 * the last two, while its final state stays in _effects. open sets up the mixer before it makes
 * the object, and the destructor takes it down again.
 */
#include "engine/backends/sdl/MixerAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

// The mixer reports ends on its own thread, where no mixer call may be made: they wait here.
std::mutex finishedLock;
// Shared by the whole file because the mixer's callbacks are plain functions that receive no
// object. Guarded by finishedLock.
std::vector<int> finishedChannels;
std::atomic<bool> musicEnded{false};

// Called for a halted channel too, not just for one that played to its end.
void channelFinished(int channel) {
    std::lock_guard<std::mutex> lock(finishedLock);
    finishedChannels.push_back(channel);
}

void musicFinished() { musicEnded = true; }

int mixerVolume(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A side's share (0 to 1) of a panned sound, on the mixer's scale of 0 to 255.
Uint8 sideVolume(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); }

}  // namespace

// On failure returns null, puts the reason in `why` if one is given, and shuts down what it had
// already started.
std::shared_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kDefaultMaxEffectStreams);
    Mix_ChannelFinished(channelFinished);
    Mix_HookMusicFinished(musicFinished);
    return std::shared_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Sounds are halted and freed while the mixer is still open.
    end();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The halts in end() leave notes behind; dropping them keeps a backend opened later from
    // taking them for its own.
    std::lock_guard<std::mutex> lock(finishedLock);
    finishedChannels.clear();
}

void MixerAudioBackend::collectFinished() const {
    std::vector<int> channels;
    {
        std::lock_guard<std::mutex> lock(finishedLock);
        // Taken out in one swap so that no mixer call is made under the lock: the mixer's thread
        // may be waiting for it in channelFinished.
        channels.swap(finishedChannels);
    }
    for (int channel : channels) {
        auto owner = _channelOwner.find(channel);
        // A channel that plays again already belongs to a later effect.
        if (owner == _channelOwner.end() || Mix_Playing(channel)) continue;
        const int id = owner->second;
        _channelOwner.erase(owner);
        _streams.erase(std::remove(_streams.begin(), _streams.end(), id), _streams.end());
        // Channel -1 marks an effect that holds none. The entry stays, so effectState can still
        // answer for it.
        _effects[id] = {-1, EffectState::Finished};
    }
    // The exchange reads and clears the flag in one step. The other two checks drop ends that do
    // not count: one caused by stopMusic, which has set Stopped by then, and one left over while
    // music is playing.
    if (musicEnded.exchange(false) && _musicState == MusicState::Playing && !Mix_PlayingMusic())
        _musicState = MusicState::Finished;
}

// A path that cannot be resolved is handed to the mixer as it is, and a failure then shows up as a
// load error.
std::string MixerAudioBackend::resolved(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    return full.empty() ? path : full;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    auto it = _chunks.find(path);
    if (it != _chunks.end()) return it->second;
    // A sound that cannot be read is kept as null, so it is reported once.
    Mix_Chunk* loaded = Mix_LoadWAV(resolved(path).c_str());
    if (!loaded) log("AudioEngine: cannot play %s: %s", path.c_str(), Mix_GetError());
    return _chunks.emplace(path, loaded).first->second;
}

void MixerAudioBackend::release(int id, EffectState finalState) {
    auto it = _effects.find(id);
    if (it == _effects.end() || it->second.channel < 0) return;
    const int channel = it->second.channel;
    // The records change before the halt, because halting reports the channel as finished.
    // collectFinished then finds no owner for it and leaves the final state alone.
    it->second = {-1, finalState};
    _channelOwner.erase(channel);
    _streams.erase(std::remove(_streams.begin(), _streams.end(), id), _streams.end());
    Mix_HaltChannel(channel);
}

void MixerAudioBackend::keepStreamsWithin(int streams) {
    while (static_cast<int>(_streams.size()) > std::max(streams, 0)) release(_streams.front(), EffectState::Stopped);
}

bool MixerAudioBackend::playEffect(int id, const EffectRequest& request) {
    collectFinished();
    // Loaded before room is made, so a sound that cannot be read does not cost another effect its
    // stream.
    Mix_Chunk* sound = chunk(request.path);
    if (!sound) return false;
    keepStreamsWithin(_maxStreams - 1);
    // Channel -1 asks for any free one. The last argument counts repeats: 0 plays the sound once,
    // -1 loops it without end.
    const int channel = Mix_PlayChannel(-1, sound, request.loop ? -1 : 0);
    if (channel < 0) {
        log("AudioEngine: no channel for %s: %s", request.path.c_str(), Mix_GetError());
        return false;
    }
    Mix_Volume(channel, mixerVolume(request.gain));
    // Balance: the far side fades as the sound moves over, the near side keeps its whole
    // loudness; centred, both sides play it whole.
    const float pan = std::clamp(request.pan, -1.0f, 1.0f);
    // A pan of 0.5 gives the left side 0.5, or 128, and the right side 1.5, which is clamped to
    // 255.
    Mix_SetPanning(channel, sideVolume(1 - pan), sideVolume(1 + pan));
    _effects[id] = {channel, EffectState::Playing};
    _channelOwner[channel] = id;
    _streams.push_back(id);
    return true;
}

void MixerAudioBackend::stopEffect(int id) {
    // Collected first, so an effect that has already played out ends as Finished and not as
    // Stopped.
    collectFinished();
    release(id, EffectState::Stopped);
}

void MixerAudioBackend::pauseEffect(int id) {
    collectFinished();
    auto it = _effects.find(id);
    if (it == _effects.end() || it->second.state != EffectState::Playing) return;
    Mix_Pause(it->second.channel);
    it->second.state = EffectState::Paused;
}

void MixerAudioBackend::resumeEffect(int id) {
    collectFinished();
    auto it = _effects.find(id);
    if (it == _effects.end() || it->second.state != EffectState::Paused) return;
    Mix_Resume(it->second.channel);
    it->second.state = EffectState::Playing;
}

void MixerAudioBackend::stopAllEffects() {
    collectFinished();
    keepStreamsWithin(0);
}

void MixerAudioBackend::pauseAllEffects() {
    // Loops over a copy, because pauseEffect collects finished effects and may erase from _streams
    // on the way.
    for (int id : std::vector<int>(_streams)) pauseEffect(id);
}

void MixerAudioBackend::resumeAllEffects() {
    for (int id : std::vector<int>(_streams)) resumeEffect(id);
}

EffectState MixerAudioBackend::effectState(int id) const {
    collectFinished();
    auto it = _effects.find(id);
    return it == _effects.end() ? EffectState::Unknown : it->second.state;
}

void MixerAudioBackend::preloadEffect(const std::string& path) { chunk(path); }

void MixerAudioBackend::unloadEffect(const std::string& path) {
    auto it = _chunks.find(path);
    if (it == _chunks.end()) return;
    // Effects still sounding from it stop first: the mixer must not read freed samples.
    for (int id : std::vector<int>(_streams))
        if (it->second && Mix_GetChunk(_effects[id].channel) == it->second) release(id, EffectState::Stopped);
    if (it->second) Mix_FreeChunk(it->second);
    // A null entry goes as well, so the next use of the path tries to load the file again.
    _chunks.erase(it);
}

void MixerAudioBackend::setMaxEffectStreams(int streams) {
    if (streams < 1) {
        log("AudioEngine: ignoring a stream limit of %d", streams);
        return;
    }
    collectFinished();
    _maxStreams = streams;
    keepStreamsWithin(streams);
    // Channels only grow: shrinking would cut channels that still carry the kept effects.
    if (streams > Mix_AllocateChannels(-1)) Mix_AllocateChannels(streams);
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    // Has to come before _music is overwritten: it halts and frees the old track.
    stopMusic(true);
    _music = Mix_LoadMUS(resolved(path).c_str());
    _musicLoops = loop;
    if (!_music) {
        log("AudioEngine: cannot play music %s: %s", path.c_str(), Mix_GetError());
        _musicState = MusicState::Stopped;
        return;
    }
    // Halting the old track raises the flag as well. It is cleared before the new track starts, so
    // that a real end of the new one is not lost.
    musicEnded = false;
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    // Here the count is of whole plays, unlike the repeats of Mix_PlayChannel, so 1 plays the
    // track once.
    _musicState = Mix_PlayMusic(_music, loop ? -1 : 1) == 0 ? MusicState::Playing : MusicState::Stopped;
}

void MixerAudioBackend::stopMusic(bool releaseData) {
    collectFinished();
    if (_musicState == MusicState::Playing || _musicState == MusicState::Paused) {
        // Set before the halt, which raises musicEnded: the next collectFinished must find Stopped
        // here, or it would report the track as Finished.
        _musicState = MusicState::Stopped;
        Mix_HaltMusic();
    }
    // Without releaseData the track stays loaded until a later release or the next playMusic.
    if (releaseData && _music) {
        Mix_FreeMusic(_music);
        _music = nullptr;
    }
}

void MixerAudioBackend::pauseMusic() {
    collectFinished();
    if (_musicState != MusicState::Playing) return;
    Mix_PauseMusic();
    _musicState = MusicState::Paused;
}

void MixerAudioBackend::resumeMusic() {
    if (_musicState != MusicState::Paused) return;
    Mix_ResumeMusic();
    _musicState = MusicState::Playing;
}

MusicState MixerAudioBackend::musicState() const {
    collectFinished();
    return _musicState;
}

void MixerAudioBackend::setMusicVolume(float volume) {
    // Kept as given, so musicVolume returns the same number; only the mixer's value is clamped.
    _musicVolume = volume;
    Mix_VolumeMusic(mixerVolume(volume));
}

float MixerAudioBackend::musicVolume() const { return _musicVolume; }

void MixerAudioBackend::end() {
    // Everything stops before the samples are freed, as the mixer would otherwise read freed
    // memory. A sound played after this is loaded again.
    stopAllEffects();
    stopMusic(true);
    for (auto& [path, sound] : _chunks)
        if (sound) Mix_FreeChunk(sound);
    _chunks.clear();
}

}  // namespace eng
