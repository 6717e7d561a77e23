// Real playing through SDL_mixer: a short generated tone plays and is seen to finish, a
// looped one plays until stopped, music plays on its own stream and ends, and a panned
// effect keeps its loudness on the near side.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/backends/sdl/MixerAudioBackend.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Backends.h"
#include "tests/support/CaseName.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

using eng::AudioEngine;
using eng::EffectState;

// A mono 16-bit WAV of a sine tone.
void writeTone(const std::string& path, double seconds, double hertz) {
    const int rate = 22050;
    // The fraction is dropped: 0.15 s at 22050 gives 3307.5, so 3307 samples, or 6614 bytes of
    // sound.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Writes the number's bytes as they lie in memory, which is the order WAV wants on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size of all that follows this field: 36 bytes of header and then the samples, 6650 for
    // the 0.15 s tone.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // The format block: its length of 16 bytes, plain PCM, one channel, the rate, bytes per
    // second, bytes per sample frame and bits per sample. These must agree with the 16-bit mono
    // samples written below.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    // The peak of 8000 is well inside the 16-bit range, so nothing clips, and PanTest measures
    // against that number. Going through int16_t keeps the bits of negative samples as they are.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(int16_t(8000 * std::sin(2 * M_PI * hertz * i / rate))));
}

// Waits in real time until done() holds, at most five seconds.
bool within5s(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is asked before the clock is looked at, so one that already holds returns at
    // once, without a sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 0 leaves a driver already chosen in the environment alone; otherwise the dummy one
        // lets the tests run without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        player = eng::MixerAudioBackend::open(&why);
        ASSERT_TRUE(player) << why;
        // From here the AudioEngine calls in the tests reach this player.
        eng::installBackends({.audio = player});
        writeTone(tone, 0.15, 440);
    }
    void TearDown() override {
        // The installed backends hold the player too, so it goes away only once they are replaced
        // and the fixture's own pointer is dropped.
        eng::installBackends();
        player.reset();
    }

    // Must stay above tone, whose initial value asks it for a path: members are initialised in the
    // order they are declared.
    fixtures::TempDir temp;
    std::string tone = temp.file("tone.wav");
    std::shared_ptr<eng::MixerAudioBackend> player;
};

TEST_F(MixerAudioBackendTest, AShortToneFinishesOnItsOwn) {
    const int id = AudioEngine::playEffect(tone);
    ASSERT_GT(id, 0);
    EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Playing);
    EXPECT_TRUE(within5s([&] { return AudioEngine::getEffectState(id) == EffectState::Finished; }));
}

TEST_F(MixerAudioBackendTest, ALoopPlaysUntilStoppedAndPausesInBetween) {
    const int id = AudioEngine::playEffect(tone, true);
    // The tone lasts 0.15 s, so after 0.4 s it would have finished long ago had it not been
    // looping.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Playing);
    AudioEngine::pauseEffect(id);
    EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Paused);
    AudioEngine::resumeEffect(id);
    AudioEngine::stopEffect(id);
    EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Stopped);
}

TEST_F(MixerAudioBackendTest, EffectsPastTheStreamLimitStopTheOldest) {
    // All three effects loop, so none can end by itself and free a stream. The third can only get
    // one by stopping the first.
    AudioEngine::setMaxEffectStreams(2);
    const int first = AudioEngine::playEffect(tone, true);
    const int second = AudioEngine::playEffect(tone, true);
    const int third = AudioEngine::playEffect(tone, true);
    EXPECT_EQ(AudioEngine::getEffectState(first), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::getEffectState(second), EffectState::Playing);
    EXPECT_EQ(AudioEngine::getEffectState(third), EffectState::Playing);
    AudioEngine::stopAllEffects();
    EXPECT_EQ(AudioEngine::getEffectState(third), EffectState::Stopped);
}

TEST_F(MixerAudioBackendTest, AMissingSoundIsRefusedAndUnloadingStopsWhatPlaysIt) {
    // A refused effect gives -1, while one that plays has an id above 0.
    EXPECT_EQ(AudioEngine::playEffect(temp.file("none.ogg")), -1);
    AudioEngine::preloadEffect(tone);
    const int id = AudioEngine::playEffect(tone, true);
    // The looping effect is not stopped by its id, so the Stopped state below can only come from
    // the unloading.
    AudioEngine::unloadEffect(tone);
    EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Stopped);
}

TEST_F(MixerAudioBackendTest, MusicPlaysOnItsOwnStreamAndEnds) {
    AudioEngine::playBackgroundMusic(tone, false);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::pauseBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::setBackgroundMusicVolume(0.5f);
    EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), 0.5f);
    // Asks the backend itself, because isBackgroundMusicPlaying() is false for paused music as
    // well and could not tell an ending from a pause.
    EXPECT_TRUE(within5s([] { return eng::installedBackends().audio->musicState() == eng::MusicState::Finished; }));
    AudioEngine::playBackgroundMusic(tone, true);
    // Longer than the 0.15 s tone, so music still playing here has gone round.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::stopBackgroundMusic(true);
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
}

}  // namespace

// In these cases the near side stays at 1 and the far side gets 1 less the size of the pan: a pan
// of 0.5 leaves the left 0.5 and the right 1.
struct Balance {
    const char* name;
    float pan;
    double left, right;  // each side's share of the tone's own loudness
};

// What the player sends to the sound card, recorded by SDL's disk audio driver.
class PanTest : public ::testing::TestWithParam<Balance> {
protected:
    void SetUp() override {
        const char* driver = getenv("SDL_AUDIODRIVER");
        // Copied into a string, as the text getenv() points to may not outlive the setenv() below.
        if (driver) previousDriver = driver;
        // The 1 replaces any driver already set, because only the disk driver leaves a recording.
        // Both variables must be set before the test opens the player.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        writeTone(tone, 0.15, 440);
    }
    void TearDown() override {
        unsetenv("SDL_DISKAUDIOFILE");
        // An empty string stands for a variable that was not set, so it is removed again rather
        // than set to nothing.
        if (previousDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
    }

    // The loudest sample of each side in the recording.
    std::pair<int, int> peaks() const {
        // Reads the recording as 16-bit stereo, left sample then right. The loop ends at the first
        // incomplete frame, and a file that is empty or cannot be opened gives 0 and 0.
        std::ifstream in(recording, std::ios::binary);
        int16_t frame[2];
        std::pair<int, int> peak{0, 0};
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            peak.first = std::max(peak.first, std::abs(int(frame[0])));
            peak.second = std::max(peak.second, std::abs(int(frame[1])));
        }
        return peak;
    }

    fixtures::TempDir temp;
    std::string tone = temp.file("tone.wav");
    std::string recording = temp.file("mix.raw");
    std::string previousDriver;
};

TEST_P(PanTest, TheNearSideKeepsTheWholeToneAndTheFarSideFades) {
    const Balance& balance = GetParam();
    {
        // The player lives only inside this block. Uninstalling the backends and leaving the block
        // drop both holds on it, so peaks() reads the recording after the player is gone.
        std::string why;
        auto player = eng::MixerAudioBackend::open(&why);
        ASSERT_TRUE(player) << why;
        eng::installBackends({.audio = player});
        const int id = AudioEngine::playEffect(tone, false, 1, balance.pan);
        EXPECT_TRUE(within5s([&] { return AudioEngine::getEffectState(id) == EffectState::Finished; }));
        eng::installBackends();
    }
    // The tone's peak is 8000.
    const auto [left, right] = peaks();
    // The margin is 5 percent of the full peak. For HalfRight the left side must peak between 3600
    // and 4400 and the right between 7600 and 8400.
    EXPECT_NEAR(left, 8000 * balance.left, 400);
    EXPECT_NEAR(right, 8000 * balance.right, 400);
}

INSTANTIATE_TEST_SUITE_P(Balances, PanTest,
                         ::testing::Values(Balance{"Centred", 0, 1, 1}, Balance{"Left", -1, 1, 0},
                                           Balance{"Right", 1, 0, 1}, Balance{"HalfRight", 0.5f, 0.5, 1}),
                         test::NamedBy<&Balance::name>());
