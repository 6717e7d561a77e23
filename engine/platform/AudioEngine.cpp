/*
 * Forwards each sound request to one replaceable backend, with a single mutex around every backend
 * call. The usual path is a static method that passes a lambda to withBackend, which locks the
 * shared player and runs it. Trace events are emitted afterwards, outside the lock. Effect ids are
 * counted here and not in the backend, so the numbering carries on when the backend is replaced or
 * ended.
 */
#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <mutex>

#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/base/Trace.h"

namespace eng {
namespace {

struct Player {
    std::mutex mutex;
    // Never null: it starts as a recording backend, and setBackend puts another in place of a null
    // one. withBackend relies on this when it dereferences the pointer.
    std::shared_ptr<AudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    int lastId = 0;
};

Player& player() {
    static Player p;
    return p;
}

// Runs one request on the backend under the player's lock.
template <typename Call>
auto withBackend(Call call) {
    // The mutex is not recursive, so a call must not use withBackend or any other AudioEngine
    // method that locks. One that needs the player's fields reads them through player(), as
    // playEffect does.
    Player& p = player();
    std::lock_guard<std::mutex> lock(p.mutex);
    return call(*p.backend);
}

long long idField(int id) { return id; }

}  // namespace

int AudioEngine::playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) {
    int id = withBackend([&](AudioBackend& backend) {
        int next = player().lastId + 1;
        if (!backend.playEffect(next, {fullPath, loop, pitch, pan, gain})) return -1;
        // Advanced only on success. With lastId at 4, a refused effect returns -1 and the next
        // request tries 5 again; once 5 has played, the following one gets 6.
        player().lastId = next;
        return next;
    });
    // A refused effect is traced too, with id -1.
    Trace::emit("effect", {{"path", fullPath}, {"id", idField(id)}, {"loop", loop}, {"gain", double(gain)}});
    return id;
}

void AudioEngine::stopEffect(int id) {
    // Ids start at 1, so 0 and -1 never reach the backend, though the request is still traced.
    if (id > 0) withBackend([&](AudioBackend& backend) { backend.stopEffect(id); });
    Trace::emit("effect_stop", {{"id", idField(id)}});
}

void AudioEngine::pauseEffect(int id) {
    if (id > 0) withBackend([&](AudioBackend& backend) { backend.pauseEffect(id); });
}

void AudioEngine::resumeEffect(int id) {
    if (id > 0) withBackend([&](AudioBackend& backend) { backend.resumeEffect(id); });
}

void AudioEngine::stopAllEffects() {
    withBackend([](AudioBackend& backend) { backend.stopAllEffects(); });
    Trace::emit("effects_stop_all");
}

void AudioEngine::pauseAllEffects() {
    withBackend([](AudioBackend& backend) { backend.pauseAllEffects(); });
}

void AudioEngine::resumeAllEffects() {
    withBackend([](AudioBackend& backend) { backend.resumeAllEffects(); });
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
    withBackend([&](AudioBackend& backend) { backend.setMaxEffectStreams(streams); });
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
    // For example 1.7 becomes 1, and -0.2 becomes 0.
    float clamped = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as silence
    withBackend([&](AudioBackend& backend) { backend.setMusicVolume(clamped); });
}

float AudioEngine::getBackgroundMusicVolume() {
    return withBackend([](AudioBackend& backend) { return backend.musicVolume(); });
}

void AudioEngine::end() {
    withBackend([](AudioBackend& backend) { backend.end(); });
}

void AudioEngine::setBackend(std::shared_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_shared<RecordingAudioBackend>();
    Player& p = player();
    std::lock_guard<std::mutex> lock(p.mutex);
    // lastId is left alone: if the old backend's last effect was 7, the new one's first is 8.
    p.backend = std::move(backend);
}

std::shared_ptr<AudioBackend> AudioEngine::getBackend() {
    Player& p = player();
    std::lock_guard<std::mutex> lock(p.mutex);
    // The caller shares ownership, so the backend outlives a later setBackend for as long as it is
    // held. Calls made directly on it do not take the player's lock.
    return p.backend;
}

}  // namespace eng
