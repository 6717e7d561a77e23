// Themes, the fade, the button melody, sound lengths and the sound step of a sequence.
#include <gmock/gmock.h>

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/LumoAudio.h"
#include "services/LumoUserData.h"
#include "services/PlayEffect.h"
#include "tests/engine/platform/TraceRecorder.h"
#include "tests/services/ServicesTest.h"
#include "tests/services/WrappersJavaTest.h"
#include "tests/support/EngineTest.h"

namespace {

// The free playEffect's loop is a flag: a gain in its place does not compile.
template <typename Loop, typename... Rest>
concept PlaysWithLoop = requires(Loop loop, Rest... rest) {
    playEffect("sfx/touch", loop, rest...);
};
// Checked while compiling: a bool is accepted alone or with one more bool. A float or double would
// convert to bool silently, so its refusal has to be deliberate.
static_assert(PlaysWithLoop<bool> && PlaysWithLoop<bool, bool>);
static_assert(!PlaysWithLoop<float> && !PlaysWithLoop<double, bool> && !PlaysWithLoop<float, bool, bool>);

using testing::ElementsAre;
using testing::ElementsAreArray;

// Fixture with a running scene, because fades and sequences advance only when the director steps
// frames. Its layer is the node that carries those actions.
class LumoAudioExtrasTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LumoUserData::init();
        // The melody and its position are static and outlive a test, so notes left by an earlier
        // one would otherwise be played here.
        LumoAudio::_arrMelody.clear();
        LumoAudio::_idxArrMelody = 0;
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        // One frame is stepped before the running scene is asked for, so layer joins a scene that
        // has started.
        frames(1);
        layer = eng::Node::create();
        eng::Director::getInstance()->getRunningScene()->addChild(layer);
    }
    void TearDown() override {
        // The director is reset before the base fixture is taken down, the reverse of the order in
        // SetUp.
        eng::Director::getInstance()->reset();
        ServicesTest::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->stepFrame(test::kFrame);
    }
    std::vector<std::string> effectPaths() const {
        std::vector<std::string> paths;
        for (const auto& e : player->effects()) paths.push_back(e.request.path);
        return paths;
    }
    // Every call in a test writes the same path, so a later melody replaces the earlier file.
    std::string melodyFile(const std::string& json) const {
        const std::string path = temp.file("melody.json");
        EXPECT_TRUE(fixtures::writeFile(path, json));
        return path;
    }
    // The fixture holds no reference of its own: the scene that layer was added to keeps it, so
    // the pointer must not be used after the director is reset.
    eng::Node* layer = nullptr;
};

TEST_F(LumoAudioExtrasTest, GameThemesReplaceTheMusicUnderTheSwitch) {
    LumoAudio::playMainTheme();
    LumoAudio::playGameTheme(2);
    // Unlike the main theme, a game theme does not wait for silence: it stops the running track
    // and starts a second one.
    ASSERT_EQ(player->musicTracks().size(), 2u);
    EXPECT_EQ(player->musicTracks()[0].state, eng::MusicState::Stopped);
    EXPECT_EQ(player->currentMusic()->path, "sfx/gameplay2.ogg");
    EXPECT_TRUE(player->currentMusic()->loop);
    LumoAudio::playGameTheme();
    EXPECT_EQ(player->currentMusic()->path, "sfx/gameplay.ogg");
    for (int i = 0; i < 20; ++i) {
        // With two numbers the theme is picked between them, so either file is right and the test
        // repeats the call to see more than one pick.
        LumoAudio::playGameTheme(3, 4);
        const std::string path = player->currentMusic()->path;
        EXPECT_TRUE(path == "sfx/gameplay3.ogg" || path == "sfx/gameplay4.ogg") << path;
    }
    // With music off none of the three forms may start a track, so the count has to stay where it
    // is.
    const size_t tracks = player->musicTracks().size();
    LumoAudio::setMusicEnabled(false);
    LumoAudio::playGameTheme(1);
    LumoAudio::playGameTheme();
    LumoAudio::playGameTheme(1, 2);
    EXPECT_EQ(player->musicTracks().size(), tracks);
}

// A duration that is not a number is one step; one beyond the int range is the longest
// fade there is, still running after a second.
TEST_F(LumoAudioExtrasTest, TheFadeMovesInStepsOfSixHundredthsOfASecond) {
    constexpr int kLongest = std::numeric_limits<int>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Steps are the duration divided by 0.06, rounded down, but at least 1. One second gives
    // 16.67, so 16 steps of 1/16 = 0.0625; 0.05 s gives 0.83, which is raised to 1; 0.12 s gives 2
    // steps of 0.6 / 2 = 0.3.
    struct Case {
        float start, duration, target;
        int steps;
        float step;
    } cases[] = {
        {1.0f, 0.05f, 0.5f, 1, 0.5f},
        {1.0f, 1.0f, 0.0f, 16, 0.0625f},
        {0.2f, 0.12f, 0.8f, 2, 0.3f},
        {1.0f, -3.0f, 0.5f, 1, 0.5f},
        {1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f, 1, 0.5f},
        {1.0f, -kInfinity, 0.5f, 1, 0.5f},
        {1.0f, kInfinity, 0.0f, kLongest, 1.0f / kLongest},
        {1.0f, 1e30f, 0.0f, kLongest, 1.0f / kLongest},
        {1.0f, 128849018.0f, 0.0f, kLongest, 1.0f / kLongest},  // 2^31 steps once in float
    };
    for (const auto& c : cases) {
        eng::AudioEngine::setBackgroundMusicVolume(c.start);
        LumoAudio::setVolume(layer, c.duration, c.target);
        EXPECT_EQ(LumoAudio::totalUpdate, c.steps) << c.duration;
        EXPECT_NEAR(LumoAudio::difPerUpdate, c.step, 1e-6) << c.duration;
        frames(3);  // the first step lands at 0.06 s, on the fourth frame
        EXPECT_FLOAT_EQ(eng::AudioEngine::getBackgroundMusicVolume(), c.start);
        frames(1);
        // The step is stored as a size without a sign, so the direction comes from comparing
        // target and start: 0.2 towards 0.8 stands at 0.5 after one step.
        EXPECT_NEAR(eng::AudioEngine::getBackgroundMusicVolume(), c.start + (c.target > c.start ? 1 : -1) * c.step,
                    1e-5);
        const bool longest = c.steps == kLongest;
        // A step of 0.06 s is 3.6 frames at 60 a second. For 16 steps that is 57 whole frames plus
        // 2 spare, on top of the 4 already run, while the last step lands at 0.96 s.
        frames(longest ? 60 : static_cast<int>(c.steps * 3.6f) + 2);
        // The longest fade moves by about 4.7e-10 a step, too little to change a float near 1, so
        // the volume still reads as the start value.
        EXPECT_NEAR(eng::AudioEngine::getBackgroundMusicVolume(), longest ? c.start : c.target, 1e-5) << c.duration;
        EXPECT_EQ(layer->getNumberOfRunningActions(), longest ? 1 : 0) << c.duration;
        // The longest fades are still running here and would go on changing the volume in the next
        // case.
        layer->stopAllActions();
    }
}

// Each step that moves the volume by a thousandth or more is one line of the trace, in
// thousandths; a fade too slow for that adds none.
TEST_F(LumoAudioExtrasTest, TheFadeTracesEachStepItsListenerHears) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float start, duration, target;
        // Volumes are rounded to three decimals: the first step from 1.0 is 0.9375 and appears as
        // 0.938. The endless fade expects an empty list.
        std::vector<double> volumes;
    } cases[] = {
        {1.0f,
         1.0f,
         0.0f,
         {0.938, 0.875, 0.813, 0.75, 0.688, 0.625, 0.563, 0.5, 0.438, 0.375, 0.313, 0.25, 0.188, 0.125, 0.063, 0}},
        {0.2f, 0.12f, 0.8f, {0.5, 0.8}},
        {1.0f, kInfinity, 0.0f, {}},
    };
    for (const auto& c : cases) {
        eng::AudioEngine::setBackgroundMusicVolume(c.start);
        // Made after the start volume is set, so the list holds what the fade does, and made anew
        // for every case.
        TraceRecorder trace;
        LumoAudio::setVolume(layer, c.duration, c.target);
        // Two seconds, twice the longest finite fade here, so a line added after the end would
        // show up too.
        frames(120);
        std::vector<double> volumes;
        for (const TracedEvent& e : trace.events) {
            EXPECT_EQ(e.name, "music_volume");
            volumes.push_back(std::get<double>(e.fields.at(0).second));
        }
        EXPECT_EQ(volumes, c.volumes) << c.duration;
        layer->stopAllActions();
    }
}

TEST_F(LumoAudioExtrasTest, TheFadeEndsWithItsNode) {
    eng::AudioEngine::setBackgroundMusicVolume(1.0f);
    LumoAudio::setVolume(layer, 1.0f, 0.0f);
    // Eight frames are 0.133 s, enough for the steps at 0.06 s and 0.12 s: 1 - 2 * 0.0625 = 0.875.
    // The 60 frames after the stop must not move it.
    frames(8);
    layer->stopAllActions();
    frames(60);
    EXPECT_NEAR(eng::AudioEngine::getBackgroundMusicVolume(), 0.875f, 1e-5);
    LumoAudio::setVolume(nullptr, 1.0f, 0.0f);
    // The null node is the one thing that logs here, so a single line shows that it was reported
    // and that the stopped fade was silent.
    EXPECT_EQ(eng::Log::lines().size(), 1u);
}

TEST_F(LumoAudioExtrasTest, TheMelodyPlaysOneNoteAPressAndStartsAgain) {
    addAsset("sfx/melodi/3.ogg");
    addAsset("sfx/melodi/5.ogg");
    // The touch sound exists so that a wrong fallback to it would be seen in the list of paths.
    addAsset("sfx/touch.ogg");
    LumoAudio::setButtonMelodyData(melodyFile(R"({"song": [3, 5]})"));
    for (int i = 0; i < 5; ++i) LumoAudio::playButtonEffect();
    EXPECT_THAT(effectPaths(), ElementsAre("sfx/melodi/3.ogg", "sfx/melodi/5.ogg", "sfx/melodi/3.ogg",
                                           "sfx/melodi/5.ogg", "sfx/melodi/3.ogg"));
}

TEST_F(LumoAudioExtrasTest, ANoteWithoutItsFileTouchesInsteadAndWaits) {
    addAsset("sfx/touch.ogg");
    addAsset("sfx/melodi/7.mp3");
    LumoAudio::setButtonMelodyData(melodyFile(R"({"song": [4, 7]})"));
    LumoAudio::playButtonEffect();
    LumoAudio::playButtonEffect();
    // The position stays on a note whose file is missing, so both presses tried note 4 and played
    // the touch sound in its place.
    EXPECT_EQ(LumoAudio::_idxArrMelody, 0);
    LumoAudio::_idxArrMelody = 1;
    // Found as ".mp3", given to the sound service that plays only ".ogg": it logs and moves on.
    LumoAudio::playButtonEffect();
    // The position now equals the number of notes. It is not wrapped right after the last note, so
    // a value of 2 for two notes is normal between presses.
    EXPECT_EQ(LumoAudio::_idxArrMelody, 2);
    EXPECT_THAT(effectPaths(), ElementsAre("sfx/touch.ogg", "sfx/touch.ogg"));
    EXPECT_TRUE(eng::Log::contains("path/format SALAH!"));
}

// A file that does not parse is one log line, one nested deeper than any call stack too.
TEST_F(LumoAudioExtrasTest, MelodyFilesAppendTheirIntegerNotes) {
    struct Case {
        std::string json;
        std::vector<int> notes;
        // True where the text is broken JSON. An empty file also gives no notes, but is not
        // reported as unreadable.
        bool unreadable = false;
    } cases[] = {
        {R"({"song": [3, 5]})", {3, 5}},
        {R"({"song": [1, "two", 3.5, null, -4, [5], 6]})", {1, -4, 6}},
        {R"({"tempo": 2})", {}},
        {R"({"song": 3})", {}},
        {R"([3, 5])", {}},
        {R"({"song": [3, 5)", {}, true},
        {"", {}},
        {std::string(200000, '['), {}, true},
    };
    for (const auto& c : cases) {
        // Loading appends to the list, so without this the notes of one case would be counted in
        // the next.
        LumoAudio::_arrMelody.clear();
        eng::Log::clear();
        LumoAudio::setButtonMelodyData(melodyFile(c.json));
        EXPECT_EQ(LumoAudio::_arrMelody, c.notes) << c.json.substr(0, 40);
        EXPECT_EQ(eng::Log::contains("is not readable JSON"), c.unreadable) << c.json.substr(0, 40);
    }
    LumoAudio::_arrMelody.clear();
    LumoAudio::setButtonMelodyData(temp.file("missing.json"));
    EXPECT_TRUE(LumoAudio::_arrMelody.empty());

    const std::string twice = melodyFile(R"({"song": [3, 5]})");
    LumoAudio::setButtonMelodyData(twice);
    LumoAudio::setButtonMelodyData(twice);
    // Loading the same file twice doubles the melody, so a caller that wants a fresh one must
    // clear the list first.
    EXPECT_THAT(LumoAudio::_arrMelody, ElementsAreArray({3, 5, 3, 5}));
}

TEST_F(LumoAudioExtrasTest, WithoutAMelodyAPressDoesNothing) {
    addAsset("sfx/touch.ogg");
    LumoAudio::playButtonEffect();
    // The touch sound stands in for a missing note file, not for a missing melody: with no notes
    // loaded a press is silent, even though the sound exists.
    EXPECT_TRUE(player->effects().empty());
    EXPECT_EQ(LumoAudio::_idxArrMelody, 0);
}

TEST_F(LumoAudioExtrasTest, DurationsComeFromTheJavaLayerForTheOggFile) {
    {
        stand_in::StandInJava java;
        java.floatAnswers["getSoundDuration"] = 2.5f;
        // The answer of the Java layer wins over the 99 passed in.
        EXPECT_FLOAT_EQ(LumoAudio::getDuration("sfx/touch", 99.0f), 2.5f);
        const std::vector<stand_in::Call> expected{
            {"com/lumoworks/wrapper/CreativeWrapper", "getSoundDuration", "\"sfx/touch.ogg\""}};
        EXPECT_EQ(java.calls, expected);
    }
    // With no Java layer to ask and no second argument, the length is 0.
    EXPECT_FLOAT_EQ(LumoAudio::getDuration("sfx/touch"), 0.0f);
}

TEST_F(LumoAudioExtrasTest, ShortcutsAndTheEffectList) {
    addAsset("sfx/touch.ogg");
    const int looped = LumoAudio::playEffectLoop("sfx/touch");
    const int once = playEffect("sfx/touch", false, false);
    ASSERT_EQ(player->effects().size(), 2u);
    EXPECT_EQ(player->effects()[0].id, looped);
    EXPECT_TRUE(player->effects()[0].request.loop);
    EXPECT_FALSE(player->effects()[1].request.loop);
    EXPECT_FLOAT_EQ(player->effects()[1].request.gain, 1.0f);
    EXPECT_EQ(player->effects()[1].id, once);

    // The id 4 is listed twice on purpose: removing it takes out the first entry only, and
    // removing the unknown 9 changes nothing.
    LumoAudio::_EffectsID = {4, 7, 4};
    LumoAudio::removeEffect(4);
    LumoAudio::removeEffect(9);
    EXPECT_THAT(LumoAudio::_EffectsID, ElementsAre(7, 4));
    // This list is static as well, so it is emptied for the tests that follow.
    LumoAudio::_EffectsID.clear();
}

TEST_F(LumoAudioExtrasTest, PlayEffectSoundsWhenItsSequenceReachesIt) {
    addAsset("sfx/touch.ogg");
    layer->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.5f), PlayEffect::create("sfx/touch", false, false)}));
    // 29 frames are 0.483 s, just short of the delay. Two more reach 0.517 s, which leaves room
    // for rounding in the summed frame times.
    frames(29);
    EXPECT_TRUE(player->effects().empty());
    frames(2);
    EXPECT_THAT(effectPaths(), ElementsAre("sfx/touch.ogg"));
    frames(60);
    // A further second adds no effect: the step sounds once and does not repeat each frame.
    EXPECT_EQ(player->effects().size(), 1u);

    PlayEffect* step = PlayEffect::create("sfx/boing", true, true);
    // A sound cannot run backwards, so reverse must give the same settings as clone, and both must
    // return a new object.
    for (PlayEffect* copy : {step->clone(), step->reverse()}) {
        EXPECT_NE(copy, step);
        EXPECT_EQ(copy->sound, "sfx/boing");
        EXPECT_TRUE(copy->loop);
        EXPECT_TRUE(copy->direct);
    }
}

}  // namespace
