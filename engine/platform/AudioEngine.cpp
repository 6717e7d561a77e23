#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/platform/Backends.h"

namespace eng {
namespace {

struct Player {
    std::mutex mutex;
    // The backend that holding and streams are about. Weak: it keeps no replaced backend
    // alive, and a later backend made at the same address is not mistaken for it.
    std::weak_ptr<AudioBackend> backend;
    int lastId = 0;
    // Effects started on this backend that held a stream when last looked at, oldest first.
    std::vector<int> holding;
    // The stream limit set on this backend; 0 until one is (a backend's own default is its own).
    int streams = 0;
};

Player& player() {
    static Player p;
    return p;
}

bool same(const std::weak_ptr<AudioBackend>& a, const std::shared_ptr<AudioBackend>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Runs one request on the installed backend under the player's lock; a backend installed
// since the last request starts with nothing known about it.
template <typename Call>
auto withBackend(Call call) {
    Player& p = player();
    std::lock_guard<std::mutex> lock(p.mutex);
    const std::shared_ptr<AudioBackend> backend = installedBackends().audio;
    if (!same(p.backend, backend)) {
        p.backend = backend;
        p.holding.clear();
        p.streams = 0;
    }
    return call(*backend);
}

long long idField(int id) { return id; }

bool holdsStream(EffectState state) { return state == EffectState::Playing || state == EffectState::Paused; }

void forgetSilentEffects(AudioBackend& backend) {
    std::erase_if(player().holding, [&](int id) { return !holdsStream(backend.effectState(id)); });
}

auto only(int id) {
    return [id](AudioBackend&) { return std::vector<int>{id}; };
}

std::vector<int> effectsHoldingStreams(AudioBackend& backend) {
    forgetSilentEffects(backend);
    return player().holding;
}

// Runs a pause or a resume under the player's lock and tells whether it moved any of the
// effects `pick` names from one state to the other: only that is heard.
template <typename Pick, typename Call>
bool movesAny(Pick pick, EffectState from, EffectState to, Call call) {
    return withBackend([&](AudioBackend& backend) {
        std::vector<int> moving = pick(backend);
        std::erase_if(moving, [&](int id) { return backend.effectState(id) != from; });
        call(backend);
        return std::any_of(moving.begin(), moving.end(), [&](int id) { return backend.effectState(id) == to; });
    });
}

// The music volume as traced, in thousandths: a smaller change is not heard.
double tracedVolume(float volume) { return std::round(double(volume) * 1000) / 1000; }

}  // namespace

int AudioEngine::playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) {
    int id = withBackend([&](AudioBackend& backend) {
        int next = player().lastId + 1;
        if (!backend.playEffect(next, {fullPath, loop, pitch, pan, gain})) return -1;
        player().lastId = next;
        forgetSilentEffects(backend);
        player().holding.push_back(next);
        return next;
    });
    Trace::emit("effect", {{"path", fullPath}, {"id", idField(id)}, {"loop", loop}, {"gain", double(gain)}});
    return id;
}

void AudioEngine::stopEffect(int id) {
    // Ids start at 1, so 0 and -1 never reach the backend, though the request is still traced.
    if (id > 0) withBackend([&](AudioBackend& backend) { backend.stopEffect(id); });
    Trace::emit("effect_stop", {{"id", idField(id)}});
}

void AudioEngine::pauseEffect(int id) {
    if (id > 0 && movesAny(only(id), EffectState::Playing, EffectState::Paused,
                           [id](AudioBackend& backend) { backend.pauseEffect(id); }))
        Trace::emit("effect_pause", {{"id", idField(id)}});
}

void AudioEngine::resumeEffect(int id) {
    if (id > 0 && movesAny(only(id), EffectState::Paused, EffectState::Playing,
                           [id](AudioBackend& backend) { backend.resumeEffect(id); }))
        Trace::emit("effect_resume", {{"id", idField(id)}});
}

void AudioEngine::stopAllEffects() {
    withBackend([](AudioBackend& backend) { backend.stopAllEffects(); });
    Trace::emit("effects_stop_all");
}

void AudioEngine::pauseAllEffects() {
    if (movesAny(effectsHoldingStreams, EffectState::Playing, EffectState::Paused,
                 [](AudioBackend& backend) { backend.pauseAllEffects(); }))
        Trace::emit("effects_pause_all");
}

void AudioEngine::resumeAllEffects() {
    if (movesAny(effectsHoldingStreams, EffectState::Paused, EffectState::Playing,
                 [](AudioBackend& backend) { backend.resumeAllEffects(); }))
        Trace::emit("effects_resume_all");
}

EffectState AudioEngine::getEffectState(int id) {
    if (id <= 0) return EffectState::Unknown;
    return withBackend([&](AudioBackend& backend) { return backend.effectState(id); });
}

void AudioEngine::preloadEffect(const std::string& fullPath) {
    withBackend([&](AudioBackend& backend) { backend.preloadEffect(fullPath); });
    Trace::emit("effect_preload", {{"path", fullPath}});
}

void AudioEngine::unloadEffect(const std::string& fullPath) {
    withBackend([&](AudioBackend& backend) { backend.unloadEffect(fullPath); });
    Trace::emit("effect_unload", {{"path", fullPath}});
}

void AudioEngine::setMaxEffectStreams(int streams) {
    const bool changed = withBackend([&](AudioBackend& backend) {
        backend.setMaxEffectStreams(streams);
        // Backends refuse a limit below one and keep the one they had.
        if (streams < 1 || streams == player().streams) return false;
        player().streams = streams;
        return true;
    });
    if (changed) Trace::emit("effect_streams", {{"streams", static_cast<long long>(streams)}});
}

void AudioEngine::playBackgroundMusic(const std::string& fullPath, bool loop) {
    withBackend([&](AudioBackend& backend) { backend.playMusic(fullPath, loop); });
    Trace::emit("music", {{"path", fullPath}, {"loop", loop}});
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    withBackend([&](AudioBackend& backend) { backend.stopMusic(releaseData); });
    Trace::emit("music_stop");
}

void AudioEngine::pauseBackgroundMusic() {
    withBackend([](AudioBackend& backend) { backend.pauseMusic(); });
    Trace::emit("music_pause");
}

void AudioEngine::resumeBackgroundMusic() {
    withBackend([](AudioBackend& backend) { backend.resumeMusic(); });
    Trace::emit("music_resume");
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return withBackend([](AudioBackend& backend) { return backend.musicState() == MusicState::Playing; });
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    float clamped = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as silence
    const double before = withBackend([&](AudioBackend& backend) {
        const double was = tracedVolume(backend.musicVolume());
        backend.setMusicVolume(clamped);
        return was;
    });
    if (tracedVolume(clamped) != before) Trace::emit("music_volume", {{"volume", tracedVolume(clamped)}});
}

float AudioEngine::getBackgroundMusicVolume() {
    return withBackend([](AudioBackend& backend) { return backend.musicVolume(); });
}

void AudioEngine::end() {
    withBackend([](AudioBackend& backend) { backend.end(); });
}

}  // namespace eng
