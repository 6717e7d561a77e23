/*
 * Events are fired as the Java layer sends them, and the tests watch what they do to the
 * director's loop, the sound player and the message boxes. Two mocks take the place of the
 * engine's audio and message box backends for the length of a test. The loop, the backends and the
 * stored settings outlive a test, so SetUp and TearDown both reset them. Results are read straight
 * after deliver, which therefore must not return before the event has been handled.
 */
#include "app/CreativeWrapperListener.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBoxBackend.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"
#include "tests/bridge/jvm/JvmTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace bridge_test {
namespace {

using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;

constexpr const char* kCreativeWrapper = "com/lumoworks/wrapper/CreativeWrapper";

// Wrapped in NiceMock below, so calls a test says nothing about pass silently and give gmock's
// default value. A call that must not happen therefore needs an explicit Times(0).
class SoundPlayer : public eng::AudioBackend {
public:
    MOCK_METHOD(bool, playEffect, (int, const eng::EffectRequest&), (override));
    MOCK_METHOD(void, stopEffect, (int), (override));
    MOCK_METHOD(void, pauseEffect, (int), (override));
    MOCK_METHOD(void, resumeEffect, (int), (override));
    MOCK_METHOD(void, stopAllEffects, (), (override));
    MOCK_METHOD(void, pauseAllEffects, (), (override));
    MOCK_METHOD(void, resumeAllEffects, (), (override));
    MOCK_METHOD(eng::EffectState, effectState, (int), (const, override));
    MOCK_METHOD(void, preloadEffect, (const std::string&), (override));
    MOCK_METHOD(void, unloadEffect, (const std::string&), (override));
    MOCK_METHOD(void, setMaxEffectStreams, (int), (override));
    MOCK_METHOD(void, playMusic, (const std::string&, bool), (override));
    MOCK_METHOD(void, stopMusic, (bool), (override));
    MOCK_METHOD(void, pauseMusic, (), (override));
    MOCK_METHOD(void, resumeMusic, (), (override));
    MOCK_METHOD(eng::MusicState, musicState, (), (const, override));
    MOCK_METHOD(void, setMusicVolume, (float), (override));
    MOCK_METHOD(float, musicVolume, (), (const, override));
    MOCK_METHOD(void, end, (), (override));
};

class MessageBoxes : public eng::MessageBoxBackend {
public:
    MOCK_METHOD(void, show, (const std::string& message, const std::string& title), (override));
};

class CreativeWrapperListenerTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        // The path comes before the reload, so that the settings are read from the empty temporary
        // folder and not from the previous place; TearDown keeps the same order.
        eng::FileUtils::getInstance().setWritablePath(folder.path());
        eng::UserDefault::reload();
        eng::installBackends({.audio = sound, .messageBoxes = boxes});
        // A pause can only be seen to stop the loop if it was running before.
        director()->startAnimation();
    }
    void TearDown() override {
        // The mocks check their expectations when they are destroyed. A pointer still held by the
        // engine would put that off beyond the end of this test.
        eng::installBackends();
        eng::FileUtils::getInstance().setWritablePath(previousWritablePath);
        eng::UserDefault::reload();
        // The pause tests leave the loop stopped, and the director is shared with whatever test
        // runs next.
        director()->startAnimation();
        JvmTest::TearDown();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    // As the Java layer sends it: from a Java thread of its own.
    static void deliver(const char* native, const char* message = nullptr) {
        standins::fire(kCreativeWrapper, native, true, message);
    }
    // Records the thread of the sound player's first call and that the loop had stopped.
    auto noteThreadAndLoop() {
        // Runs on the thread that delivers the event and writes the two fields without a lock; the
        // test reads them only after deliver has returned.
        return Invoke([this] {
            playerThread = std::this_thread::get_id();
            loopRanAtFirstSound = director()->isAnimating();
        });
    }

    fixtures::TempDir folder;
    // Initialised while the fixture is being constructed, before SetUp changes the path.
    std::string previousWritablePath = eng::FileUtils::getInstance().getWritablePath();
    std::shared_ptr<NiceMock<SoundPlayer>> sound = std::make_shared<NiceMock<SoundPlayer>>();
    std::shared_ptr<MessageBoxes> boxes = std::make_shared<MessageBoxes>();
    std::thread::id playerThread;
    // Starts as the value the pause test rejects, so that test cannot pass on an untouched field.
    bool loopRanAtFirstSound = true;
};

TEST_F(CreativeWrapperListenerTest, PauseWhileMusicPlaysStopsTheLoopThenPausesEffectsAndMusic) {
    {
        // Orders the expectations made while it is in scope; the order still holds when the event
        // is delivered after the block.
        InSequence order;
        EXPECT_CALL(*sound, pauseAllEffects()).WillOnce(noteThreadAndLoop());
        EXPECT_CALL(*sound, musicState()).WillOnce(Return(eng::MusicState::Playing));
        EXPECT_CALL(*sound, pauseMusic());
    }
    deliver("onAppPaused");
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(loopRanAtFirstSound);
    // The sound is paused on the Java thread itself, not handed over to the test's thread.
    EXPECT_NE(playerThread, std::this_thread::get_id());
}

TEST_F(CreativeWrapperListenerTest, PauseWithoutMusicLeavesTheMusicAlone) {
    // The mock is verified and cleared in each round, so a missing call is reported for its own
    // state and expectations do not pile up.
    for (eng::MusicState state : {eng::MusicState::None, eng::MusicState::Paused, eng::MusicState::Stopped}) {
        EXPECT_CALL(*sound, pauseAllEffects());
        EXPECT_CALL(*sound, musicState()).WillOnce(Return(state));
        EXPECT_CALL(*sound, pauseMusic()).Times(0);
        deliver("onAppPaused");
        EXPECT_FALSE(director()->isAnimating());
        ::testing::Mock::VerifyAndClearExpectations(sound.get());
    }
}

TEST_F(CreativeWrapperListenerTest, ResumeStartsTheLoopAndResumesSoundWhateverTheSwitchesSay) {
    // With both switches off the sound must still resume. This differs from
    // applicationWillEnterForeground, which resumes only what is switched on.
    LumoAudio::setEffectEnabled(false);
    LumoAudio::setMusicEnabled(false);
    // SetUp left the loop running, so it is stopped here to let the resume show.
    director()->stopAnimation();
    {
        InSequence order;
        EXPECT_CALL(*sound, resumeAllEffects()).WillOnce(Invoke([this] {
            loopRanAtFirstSound = director()->isAnimating();
        }));
        EXPECT_CALL(*sound, resumeMusic());
    }
    deliver("onAppResumed");
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(loopRanAtFirstSound);
}

TEST_F(CreativeWrapperListenerTest, EveryEventActsInFullWhateverCameBefore) {
    EXPECT_CALL(*sound, resumeAllEffects()).Times(2);
    EXPECT_CALL(*sound, resumeMusic()).Times(2);
    // Nothing is expected of pauseMusic, because musicState gives only gmock's default here.
    EXPECT_CALL(*sound, pauseAllEffects()).Times(2);
    deliver("onAppResumed");
    deliver("onAppResumed");
    deliver("onAppPaused");
    deliver("onAppPaused");
    EXPECT_FALSE(director()->isAnimating());
}

TEST_F(CreativeWrapperListenerTest, CopyMessageIsShownAsReceivedUnderItsTitle) {
    struct Case {
        const char* sent;  // modified UTF-8, as the JVM takes it: C0 80 is a zero character
        // A std::string with its length given, since a C string would end at the zero character: 6
        // + 1 + 5 = 12 bytes.
        std::string shown;
    };
    // The percent signs must come through as plain text, not act as a format. The second literal
    // is split because "a" and "f" are hex digits and would be read as part of \x80.
    const Case cases[] = {
        {"Saved to 100%s %d \xC3\xA9", "Saved to 100%s %d \xC3\xA9"},
        {"before\xC0\x80"
         "after",
         std::string("before\0after", 12)},
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        // The box is expected exactly once in every case, so an empty or null message still shows
        // one, with empty text.
        EXPECT_CALL(*boxes, show(c.shown, "Screenshot Captured"));
        deliver("onCopyFileToSDSuccess", c.sent);
        ::testing::Mock::VerifyAndClearExpectations(boxes.get());
    }
}

}  // namespace
}  // namespace bridge_test
