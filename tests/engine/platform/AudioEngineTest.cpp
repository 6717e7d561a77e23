/*
 * Drives the static AudioEngine calls against a backend that records requests and keeps the state
 * of each sound, so playback rules are checked without audio hardware. A test issues calls through
 * AudioEngine, then reads the outcome back through AudioEngine or straight from the recorder,
 * which can also make a sound reach its natural end on demand. Later tests attach a TraceRecorder
 * and compare the events that the calls emit, including calls that must emit none. The installed
 * backends are global state, so the fixture sets them before a test and puts the defaults back
 * after it. A TraceRecorder has to exist before the calls it should see.
 */
#include "engine/platform/AudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/Backends.h"
#include "tests/engine/platform/TraceRecorder.h"

using eng::AudioEngine;
using eng::EffectState;
using eng::MusicState;

namespace {

// Googletest builds a new fixture object for each test, so a test starts with its own empty
// recorder; what outlives a test is the global state that SetUp and TearDown reset.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps its own shared pointer to the installed backend, so tests can inspect
        // it directly and it stays alive even when a test installs another in its place.
        eng::installBackends({.audio = recorder});
        // The log is global; clearing it lets a test claim that nothing was logged, or that a
        // message came from its own calls.
        eng::Log::clear();
    }
    // With no arguments the default backends go in, so the next test does not inherit this
    // recorder.
    void TearDown() override { eng::installBackends(); }

    std::shared_ptr<eng::RecordingAudioBackend> recorder = std::make_shared<eng::RecordingAudioBackend>();
};

TEST_F(AudioEngineTest, PlayRecordsTheRequestAndReturnsAPositiveId) {
    // The three numbers are exact in binary floating point, which is why the checks below can
    // compare with plain equality.
    int id = AudioEngine::playEffect("/a/sfx/touch.ogg", true, 1.5f, -0.5f, 0.25f);
    ASSERT_GT(id, 0);
    // ASSERT rather than EXPECT, because the next line indexes the first element and must not run
    // on an empty list.
    ASSERT_EQ(recorder->effects().size(), 1u);
    const eng::RecordedEffect& e = recorder->effects()[0];
    EXPECT_EQ(e.id, id);
    EXPECT_EQ(e.request.path, "/a/sfx/touch.ogg");
    EXPECT_TRUE(e.request.loop);
    EXPECT_EQ(e.request.pitch, 1.5f);
    EXPECT_EQ(e.request.pan, -0.5f);
    EXPECT_EQ(e.request.gain, 0.25f);
    EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Playing);
}

// An id kept from before end() or a backend change must never come to mean a newer sound, so
// numbering has to carry on outside the backend instance.
TEST_F(AudioEngineTest, IdsAreNeverReusedAcrossEndAndBackends) {
    std::vector<int> ids;
    ids.push_back(AudioEngine::playEffect("a"));
    ids.push_back(AudioEngine::playEffect("a"));
    AudioEngine::end();
    ids.push_back(AudioEngine::playEffect("a"));
    eng::installBackends({.audio = std::make_shared<eng::RecordingAudioBackend>()});
    ids.push_back(AudioEngine::playEffect("a"));
    // Strictly rising ids rule out repeats, and with the first one above zero they are positive
    // throughout, leaving 0 and negatives free to mean "no sound".
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
    EXPECT_GT(ids.front(), 0);
}

TEST_F(AudioEngineTest, SingleEffectControl) {
    int a = AudioEngine::playEffect("a");
    int b = AudioEngine::playEffect("b");
    AudioEngine::pauseEffect(a);
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Paused);
    EXPECT_EQ(AudioEngine::getEffectState(b), EffectState::Playing);
    AudioEngine::resumeEffect(a);
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Playing);
    AudioEngine::stopEffect(a);
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Stopped);
    // Stopped is a final state: resuming acts on a paused effect and must not restart a stopped
    // one.
    AudioEngine::resumeEffect(a);
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::getEffectState(b), EffectState::Playing);
}

// One effect plays and the other is paused, so a stray stop, pause or resume that hit either of
// them would show up as a changed state.
TEST_F(AudioEngineTest, NoIdAndUnknownIdsTouchNothing) {
    int a = AudioEngine::playEffect("a");
    int b = AudioEngine::playEffect("b");
    AudioEngine::pauseEffect(b);
    // Ids only grow and b is the latest handed out, so b + 1000 belongs to no effect yet.
    for (int id : {0, -1, b + 1000}) {
        AudioEngine::stopEffect(id);
        AudioEngine::pauseEffect(id);
        AudioEngine::resumeEffect(id);
        EXPECT_EQ(AudioEngine::getEffectState(id), EffectState::Unknown) << id;
    }
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Playing);
    EXPECT_EQ(AudioEngine::getEffectState(b), EffectState::Paused);
    // Bad ids are an ordinary input, not an error: they are ignored without a log line.
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(AudioEngineTest, AllEffectsControl) {
    int a = AudioEngine::playEffect("a");
    int b = AudioEngine::playEffect("b", true);
    int done = AudioEngine::playEffect("c");
    // Makes the effect end naturally, so the calls on all effects can be shown to leave a finished
    // one alone.
    recorder->finishEffect(done);

    AudioEngine::pauseAllEffects();
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Paused);
    EXPECT_EQ(AudioEngine::getEffectState(b), EffectState::Paused);
    EXPECT_EQ(AudioEngine::getEffectState(done), EffectState::Finished);
    AudioEngine::resumeAllEffects();
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Playing);
    // Pausing b first leaves one playing and one paused effect, showing that stopping all reaches
    // both kinds.
    AudioEngine::pauseEffect(b);
    AudioEngine::stopAllEffects();
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::getEffectState(b), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::getEffectState(done), EffectState::Finished);
}

// finishEffect returns whether it really ended the effect. It refuses one that has already
// finished, one that loops, one that is paused and an unknown id, and a refusal leaves the state
// as it was.
TEST_F(AudioEngineTest, OnlyAPlayingUnloopedEffectCanFinish) {
    int once = AudioEngine::playEffect("voice");
    int looped = AudioEngine::playEffect("footsteps", true);
    int paused = AudioEngine::playEffect("paused");
    AudioEngine::pauseEffect(paused);

    EXPECT_TRUE(recorder->finishEffect(once));
    EXPECT_FALSE(recorder->finishEffect(once));
    EXPECT_FALSE(recorder->finishEffect(looped));
    EXPECT_FALSE(recorder->finishEffect(paused));
    EXPECT_FALSE(recorder->finishEffect(-1));
    EXPECT_EQ(AudioEngine::getEffectState(once), EffectState::Finished);
    EXPECT_EQ(AudioEngine::getEffectState(looped), EffectState::Playing);
    EXPECT_EQ(AudioEngine::getEffectState(paused), EffectState::Paused);
}

TEST_F(AudioEngineTest, PastTheStreamLimitTheOldestStops) {
    // With two streams, a and b fill the limit. Playing c makes three, so the oldest, a, is
    // stopped although it is paused.
    AudioEngine::setMaxEffectStreams(2);
    int a = AudioEngine::playEffect("a");
    int b = AudioEngine::playEffect("b");
    AudioEngine::pauseEffect(a);  // a paused effect still holds its stream
    int c = AudioEngine::playEffect("c");
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::getEffectState(b), EffectState::Playing);
    EXPECT_EQ(AudioEngine::getEffectState(c), EffectState::Playing);

    // After b finishes only c holds a stream, so d makes two and nothing has to be stopped for it.
    recorder->finishEffect(b);  // a finished effect frees its stream
    int d = AudioEngine::playEffect("d");
    EXPECT_EQ(AudioEngine::getEffectState(c), EffectState::Playing);
    EXPECT_EQ(AudioEngine::getEffectState(d), EffectState::Playing);
}

TEST_F(AudioEngineTest, LoweringTheLimitStopsTheOldestExtras) {
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(AudioEngine::playEffect("e"));
    // Four effects against a limit of 1 leave three too many, so the first three ids stop at once,
    // without waiting for another play, and the newest keeps going.
    AudioEngine::setMaxEffectStreams(1);
    EXPECT_EQ(recorder->maxEffectStreams(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AudioEngine::getEffectState(ids[i]), EffectState::Stopped);
    EXPECT_EQ(AudioEngine::getEffectState(ids[3]), EffectState::Playing);
}

TEST_F(AudioEngineTest, ANonPositiveLimitIsLoggedAndIgnored) {
    // A known valid limit first, so the check can tell an ignored call from one that fell back to
    // some other value.
    AudioEngine::setMaxEffectStreams(15);
    AudioEngine::setMaxEffectStreams(0);
    AudioEngine::setMaxEffectStreams(-3);
    EXPECT_EQ(recorder->maxEffectStreams(), 15);
    EXPECT_TRUE(eng::Log::contains("stream limit"));
}

// The lists of preloads and unloads are histories, while isPreloaded gives the present state. A
// file therefore stays in preloads() after it is unloaded, and unloading one that was never loaded
// is still recorded.
TEST_F(AudioEngineTest, PreloadAndUnloadAreRecorded) {
    AudioEngine::preloadEffect("sfx/splash_star.ogg");
    AudioEngine::preloadEffect("sfx/splash_tiko.ogg");
    AudioEngine::unloadEffect("sfx/splash_tiko.ogg");
    AudioEngine::unloadEffect("sfx/never.ogg");
    EXPECT_TRUE(recorder->isPreloaded("sfx/splash_star.ogg"));
    EXPECT_FALSE(recorder->isPreloaded("sfx/splash_tiko.ogg"));
    EXPECT_EQ(recorder->preloads(), (std::vector<std::string>{"sfx/splash_star.ogg", "sfx/splash_tiko.ogg"}));
    EXPECT_EQ(recorder->unloads(), (std::vector<std::string>{"sfx/splash_tiko.ogg", "sfx/never.ogg"}));
}

TEST_F(AudioEngineTest, PausedMusicDoesNotCountAsPlaying) {
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::playBackgroundMusic("sfx/theme.ogg", true);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::pauseBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(recorder->musicState(), MusicState::Paused);
    AudioEngine::resumeBackgroundMusic();
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    // Resuming after a stop must not bring the music back; the track would have to be played
    // again.
    AudioEngine::resumeBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    // A stopped track is still the current one and keeps its data; in the test of end() below, the
    // same flag turns true.
    ASSERT_NE(recorder->currentMusic(), nullptr);
    EXPECT_EQ(recorder->currentMusic()->path, "sfx/theme.ogg");
    EXPECT_TRUE(recorder->currentMusic()->loop);
    EXPECT_FALSE(recorder->currentMusic()->dataReleased);
}

// Starting a track stops the one before it, with no explicit stop call. The recorder keeps the old
// one in its list, so its final state can still be read.
TEST_F(AudioEngineTest, ANewTrackReplacesTheCurrentOne) {
    AudioEngine::playBackgroundMusic("sfx/theme.ogg", true);
    AudioEngine::playBackgroundMusic("sfx/vid09.ogg", false);
    ASSERT_EQ(recorder->musicTracks().size(), 2u);
    EXPECT_EQ(recorder->musicTracks()[0].state, MusicState::Stopped);
    EXPECT_EQ(recorder->currentMusic()->path, "sfx/vid09.ogg");
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
}

// Music follows the same rule as effects: a looping track has no natural end, and a paused one
// cannot reach its end until it is resumed.
TEST_F(AudioEngineTest, OnlyAPlayingUnloopedTrackCanFinish) {
    AudioEngine::playBackgroundMusic("sfx/theme.ogg", true);
    EXPECT_FALSE(recorder->finishMusic());
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());

    AudioEngine::playBackgroundMusic("sfx/narration.ogg", false);
    AudioEngine::pauseBackgroundMusic();
    EXPECT_FALSE(recorder->finishMusic());
    AudioEngine::resumeBackgroundMusic();
    EXPECT_TRUE(recorder->finishMusic());
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(recorder->musicState(), MusicState::Finished);
}

TEST_F(AudioEngineTest, MusicVolumeIsClamped) {
    EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.0f);
    // Each row gives the volume set and the volume then read back. Values are held to 0 through 1,
    // so -1 reads 0 and 3 reads 1. NaN reads 0; it needs its own care in a clamp, since every
    // ordered comparison with it is false.
    struct Case {
        float set, read;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {0.0f, 0.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        AudioEngine::setBackgroundMusicVolume(c.set);
        EXPECT_EQ(AudioEngine::getBackgroundMusicVolume(), c.read) << c.set;
    }
}

// One effect, one preload and one looping track are live when end() is called, so each kind of
// resource is seen to be let go. The states stay readable afterwards.
TEST_F(AudioEngineTest, EndStopsEverythingAndReleasesPreloads) {
    int a = AudioEngine::playEffect("a");
    AudioEngine::preloadEffect("p");
    AudioEngine::playBackgroundMusic("m", true);
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::getEffectState(a), EffectState::Stopped);
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_FALSE(recorder->isPreloaded("p"));
    EXPECT_TRUE(recorder->currentMusic()->dataReleased);
    EXPECT_EQ(recorder->endCount(), 1);
}

TEST_F(AudioEngineTest, EveryRequestIsTraced) {
    // Created before the first call, since events from before its construction are not in its
    // list.
    TraceRecorder trace;
    int id = AudioEngine::playEffect("sfx/touch.ogg", false, 1, 0, 0.5f);
    AudioEngine::stopEffect(id);
    // A stop with no valid id still gives an event, which is why "effect_stop" appears twice in
    // the expected names.
    AudioEngine::stopEffect(-1);
    AudioEngine::stopAllEffects();
    AudioEngine::preloadEffect("p.ogg");
    AudioEngine::unloadEffect("p.ogg");
    AudioEngine::playBackgroundMusic("sfx/theme.ogg", true);
    AudioEngine::pauseBackgroundMusic();
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::stopBackgroundMusic();

    EXPECT_EQ(trace.names(),
              (std::vector<std::string>{"effect", "effect_stop", "effect_stop", "effects_stop_all", "effect_preload",
                                        "effect_unload", "music", "music_pause", "music_resume", "music_stop"}));
    // The whole field list is compared, so an added or missing field fails the test. Pitch and pan
    // are passed to playEffect but are not part of the event. The cast matters because ids travel
    // as long long in the trace.
    eng::TraceFields effect = {
        {"path", std::string("sfx/touch.ogg")}, {"id", static_cast<long long>(id)}, {"loop", false}, {"gain", 0.5}};
    EXPECT_EQ(trace.events[0].fields, effect);
    EXPECT_EQ(trace.events[2].fields, (eng::TraceFields{{"id", -1LL}}));
    EXPECT_EQ(trace.events[4].fields, (eng::TraceFields{{"path", std::string("p.ogg")}}));
    EXPECT_EQ(trace.events[6].fields, (eng::TraceFields{{"path", std::string("sfx/theme.ogg")}, {"loop", true}}));
}

// A page's voice switch stops voices that never played (-1) or were never voiced (0):
// nothing stops, but the request shows in the trace like any other.
TEST_F(AudioEngineTest, StoppingNoIdIsTracedAndStopsNothing) {
    // Played before the trace starts, so its "effect" event is not among the names expected below.
    int playing = AudioEngine::playEffect("a");
    TraceRecorder trace;
    AudioEngine::stopEffect(0);
    AudioEngine::stopEffect(-1);
    EXPECT_EQ(trace.names(), (std::vector<std::string>{"effect_stop", "effect_stop"}));
    EXPECT_EQ(trace.events[0].fields, (eng::TraceFields{{"id", 0LL}}));
    EXPECT_EQ(trace.events[1].fields, (eng::TraceFields{{"id", -1LL}}));
    EXPECT_EQ(AudioEngine::getEffectState(playing), EffectState::Playing);
}

// The effects of each row's start: one of each state, and music at full volume.
struct Sounds {
    // The order of the members matters: they are filled by position from four plays in a row,
    // evaluated left to right, so stopped holds the highest id and stopped + 1000 is an id nobody
    // has.
    int playing, paused, finished, stopped;
};

// Looks up the backend installed now instead of the fixture's recorder, because each table row
// installs its own. The cast to a reference throws std::bad_cast if another kind of backend is in
// place.
eng::RecordingAudioBackend& recording() {
    return dynamic_cast<eng::RecordingAudioBackend&>(*eng::installedBackends().audio);
}

// "name field=value ...", an id by the sound it belongs to, a number in its shortest exact form.
std::string describe(const TracedEvent& event, const Sounds& sounds) {
    std::string text = event.name;
    for (const auto& [key, value] : event.fields) {
        text += " " + key + "=";
        // The field's type picks its text form: integer, then double, then string, and what is
        // left must be a bool, or std::get throws.
        if (auto* id = std::get_if<long long>(&value)) {
            const std::pair<int, const char*> names[] = {{sounds.playing, "playing"},
                                                         {sounds.paused, "paused"},
                                                         {sounds.finished, "finished"},
                                                         {sounds.stopped, "stopped"}};
            auto named = std::find_if(std::begin(names), std::end(names), [&](auto& n) { return n.first == *id; });
            // Only the field called "id" is turned into a sound's name, so streams=15 stays a
            // number. An id outside the four starting sounds, such as that of an effect played by
            // the row itself, becomes "other"; the rows can then state their events without
            // knowing real ids.
            text += key != "id" ? std::to_string(*id) : named != std::end(names) ? named->second : "other";
        } else if (auto* number = std::get_if<double>(&value)) {
            char buf[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, so 0.5 gives "0.5" and 1.0 gives "1". It adds no terminating zero, hence the
            // append up to the returned end pointer; 32 bytes are ample for any double in this
            // form.
            text.append(buf, std::to_chars(buf, buf + sizeof buf, *number).ptr);
        } else if (auto* words = std::get_if<std::string>(&value)) {
            text += *words;
        } else {
            text += std::get<bool>(value) ? "true" : "false";
        }
    }
    return text;
}

// What a listener hears change is traced, and nothing else: a call that changes nothing
// adds no event.
TEST_F(AudioEngineTest, EveryChangeAListenerHearsIsTracedOnce) {
    using A = AudioEngine;
    // A row holds a label, the calls to make and the exact events they must give, in order; an
    // empty list means silence. Volumes are traced in thousandths: 1 - 1/16 is 0.9375 and shows as
    // 0.938, while 0.9996 rounds to 1, the volume already set, and so gives no event. Clamping
    // comes first, so 3 also counts as no change from 1.
    struct Row {
        const char* calls;
        std::function<void(const Sounds&)> run;
        std::vector<std::string> events;
    } rows[] = {
        {"pause a playing effect", [](const Sounds& s) { A::pauseEffect(s.playing); }, {"effect_pause id=playing"}},
        {"pause it twice",
         [](const Sounds& s) {
             // The second call finds the effect already paused, so one event is expected, not two.
             A::pauseEffect(s.playing);
             A::pauseEffect(s.playing);
         },
         {"effect_pause id=playing"}},
        {"pause a paused effect", [](const Sounds& s) { A::pauseEffect(s.paused); }, {}},
        {"pause a finished effect", [](const Sounds& s) { A::pauseEffect(s.finished); }, {}},
        {"pause a stopped effect", [](const Sounds& s) { A::pauseEffect(s.stopped); }, {}},
        {"pause an unknown id, 0, -1",
         [](const Sounds& s) {
             A::pauseEffect(s.stopped + 1000);
             A::pauseEffect(0);
             A::pauseEffect(-1);
         },
         {}},
        {"resume a paused effect", [](const Sounds& s) { A::resumeEffect(s.paused); }, {"effect_resume id=paused"}},
        {"resume a playing effect", [](const Sounds& s) { A::resumeEffect(s.playing); }, {}},
        {"resume a finished effect", [](const Sounds& s) { A::resumeEffect(s.finished); }, {}},
        {"resume a stopped effect", [](const Sounds& s) { A::resumeEffect(s.stopped); }, {}},
        {"resume an unknown id, 0, -1",
         [](const Sounds& s) {
             A::resumeEffect(s.stopped + 1000);
             A::resumeEffect(0);
             A::resumeEffect(-1);
         },
         {}},
        {"pause all", [](const Sounds&) { A::pauseAllEffects(); }, {"effects_pause_all"}},
        {"pause all twice",
         [](const Sounds&) {
             A::pauseAllEffects();
             A::pauseAllEffects();
         },
         {"effects_pause_all"}},
        {"pause all once the playing one has finished",
         [](const Sounds& s) {
             // With the playing effect finished, the rest are paused, finished or stopped. Nothing
             // is left to pause, so the call must stay silent.
             recording().finishEffect(s.playing);
             A::pauseAllEffects();
         },
         {}},
        {"pause all once the limit has cut the others for a new one",
         [](const Sounds&) {
             // Two effects hold streams here, the playing and the paused one. The limit of 1 stops
             // the older, playing one; the new effect then pushes out the paused one and is the
             // sole sound left to pause. Effects cut by the limit give no "effect_stop" event of
             // their own.
             A::setMaxEffectStreams(1);
             A::playEffect("new");
             A::pauseAllEffects();
         },
         {"effect_streams streams=1", "effect path=new id=other loop=false gain=1", "effects_pause_all"}},
        {"resume all", [](const Sounds&) { A::resumeAllEffects(); }, {"effects_resume_all"}},
        {"resume all twice",
         [](const Sounds&) {
             A::resumeAllEffects();
             A::resumeAllEffects();
         },
         {"effects_resume_all"}},
        {"resume all once the paused one has stopped",
         [](const Sounds& s) {
             // The stop takes away the one paused effect, so the resume that follows has nothing
             // to change and the stop is the only event.
             A::stopEffect(s.paused);
             A::resumeAllEffects();
         },
         {"effect_stop id=paused"}},
        {"a new music volume", [](const Sounds&) { A::setBackgroundMusicVolume(0.5f); }, {"music_volume volume=0.5"}},
        {"a fade's step, in thousandths",
         [](const Sounds&) { A::setBackgroundMusicVolume(1 - 1.0f / 16); },
         {"music_volume volume=0.938"}},
        {"the volume it has", [](const Sounds&) { A::setBackgroundMusicVolume(1); }, {}},
        {"less than a thousandth from it", [](const Sounds&) { A::setBackgroundMusicVolume(0.9996f); }, {}},
        {"above full, clamped to the volume it has", [](const Sounds&) { A::setBackgroundMusicVolume(3); }, {}},
        {"below silence", [](const Sounds&) { A::setBackgroundMusicVolume(-1); }, {"music_volume volume=0"}},
        {"not a number", [](const Sounds&) { A::setBackgroundMusicVolume(NAN); }, {"music_volume volume=0"}},
        {"a first stream limit", [](const Sounds&) { A::setMaxEffectStreams(15); }, {"effect_streams streams=15"}},
        {"the limit it has",
         [](const Sounds&) {
             // The first call sets a limit on a new backend and is traced; the second repeats the
             // same value and is not.
             A::setMaxEffectStreams(15);
             A::setMaxEffectStreams(15);
         },
         {"effect_streams streams=15"}},
        {"a new limit",
         [](const Sounds&) {
             A::setMaxEffectStreams(15);
             A::setMaxEffectStreams(4);
         },
         {"effect_streams streams=15", "effect_streams streams=4"}},
        {"a limit below one, refused",
         [](const Sounds&) {
             // A refused limit changes nothing, so it leaves no event, although the test of
             // non-positive limits above expects a log message.
             A::setMaxEffectStreams(0);
             A::setMaxEffectStreams(-3);
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.calls);
        // A new backend for each row puts the volume and stream limit back to their starting
        // values, so no row depends on the ones before it.
        eng::installBackends({.audio = std::make_shared<eng::RecordingAudioBackend>()});
        Sounds sounds{A::playEffect("a"), A::playEffect("b"), A::playEffect("c"), A::playEffect("d")};
        // These calls bring three of the four effects into the states their names promise; the
        // first is left playing.
        A::pauseEffect(sounds.paused);
        recording().finishEffect(sounds.finished);
        A::stopEffect(sounds.stopped);
        A::playBackgroundMusic("m", true);

        // Built after the setup, so the events of the setup calls do not mix with those of the
        // row.
        TraceRecorder trace;
        row.run(sounds);
        std::vector<std::string> seen;
        for (const TracedEvent& event : trace.events) seen.push_back(describe(event, sounds));
        EXPECT_EQ(seen, row.events);
    }
}

// A player that could not pause or resume (an effect ending as it is asked): nothing changed, nothing traced.
TEST_F(AudioEngineTest, APauseOrResumeThePlayerDidNotMakeIsNotTraced) {
    // Accepts pause and resume requests for an effect and does nothing, while the rest behaves as
    // the normal recorder. For the checks below to hold, the calls on all effects must also leave
    // the states unchanged, so they depend on these overrides too.
    struct Stuck : eng::RecordingAudioBackend {
        void pauseEffect(int) override {}
        void resumeEffect(int) override {}
    };
    auto stuck = std::make_shared<Stuck>();
    eng::installBackends({.audio = stuck});
    int playing = AudioEngine::playEffect("a");
    int paused = AudioEngine::playEffect("b");
    // The qualified name bypasses the empty override and calls the base version, the way to get a
    // truly paused effect on this backend.
    stuck->RecordingAudioBackend::pauseEffect(paused);
    TraceRecorder trace;
    AudioEngine::pauseEffect(playing);
    AudioEngine::pauseAllEffects();
    AudioEngine::resumeEffect(paused);
    AudioEngine::resumeAllEffects();
    // The events must follow the state after the request, not the request itself: both effects are
    // as they were, so four calls leave the trace empty.
    EXPECT_EQ(AudioEngine::getEffectState(playing), EffectState::Playing);
    EXPECT_EQ(AudioEngine::getEffectState(paused), EffectState::Paused);
    EXPECT_TRUE(trace.events.empty());
}

TEST_F(AudioEngineTest, DefaultBackendRecords) {
    // SetUp has already installed a recorder, so the defaults must be installed here or the check
    // would see the fixture's own backend.
    eng::installBackends();
    EXPECT_NE(dynamic_cast<eng::RecordingAudioBackend*>(eng::installedBackends().audio.get()), nullptr);
    EXPECT_GT(AudioEngine::playEffect("a"), 0);
}

}  // namespace
