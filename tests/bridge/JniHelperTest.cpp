#include <gmock/gmock.h>

#include <thread>

#include "bridge/JavaBridge.h"
#include "bridge/LumoAds.h"
#include "engine/platform/JniCall.h"
#include "tests/bridge/jvm/JvmTest.h"

namespace bridge_test {
namespace {

using eng::JniHelper;
using eng::jni::callStatic;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr const char* kProbe = "standin/Probe";

class JniHelperTest : public JvmTest {};

TEST_F(JniHelperTest, TextTravelsAsRealUtf16BothWays) {
    struct Case {
        std::string native;
        const char* javaSees;
    };
    // Java's view is written with escapes for characters outside ASCII: U+1F600 appears as the
    // pair d83d de00. The second case is built with its length 3, so the zero character in the
    // middle is part of the text.
    const Case cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\\u00e9 \\ud83d\\ude00\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(callStatic<std::string>(kProbe, "echo", c.native), c.native);
        EXPECT_THAT(standins::takeCalls(), ElementsAre(Field(&JavaCall::args, c.javaSees)));
    }
}

TEST_F(JniHelperTest, MalformedUtf8ReachesJavaAsReplacementCharacters) {
    // C0 80 is how modified UTF-8 writes a zero character, but it is invalid in standard UTF-8.
    // Each of the two bytes becomes one U+FFFD.
    callStatic<std::string>(kProbe, "echo", "\xC0\x80");
    EXPECT_THAT(standins::takeCalls(), ElementsAre(Field(&JavaCall::args, "\"\\ufffd\\ufffd\"")));
}

TEST_F(JniHelperTest, OnlyTheExactSignatureIsFound) {
    // Probe has showToast(String) but not showToast(String, int).
    callStatic<void>(kProbe, "showToast", "hi", 1);
    EXPECT_THAT(standins::takeCalls(), IsEmpty());
    EXPECT_THAT(trace.missing(), ElementsAre(JavaMethod{kProbe, "showToast", "(Ljava/lang/String;I)V"}));
    EXPECT_TRUE(eng::Log::contains("standin/Probe, method showToast, signature (Ljava/lang/String;I)V"));
    EXPECT_THAT(trace.calls(), IsEmpty());
}

TEST_F(JniHelperTest, MissingClassIsReportedOnceAndGivesTheDefault) {
    EXPECT_EQ(callStatic<int>("standin/Nowhere", "count"), 0);
    // A different method and signature on the same absent class gets a report of its own; the int
    // argument and float result make (I)F.
    EXPECT_EQ(callStatic<float>("standin/Nowhere", "ratio", 1), 0.0f);
    EXPECT_THAT(trace.missing(), ElementsAre(JavaMethod{"standin/Nowhere", "count", "()I"},
                                             JavaMethod{"standin/Nowhere", "ratio", "(I)F"}));
}

TEST_F(JniHelperTest, LookupWithoutATextFails) {
    eng::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, nullptr, "echo", "()V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kProbe, nullptr, "()V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kProbe, "echo", nullptr));
    // Each of the three null arguments is also recorded as a failed lookup.
    EXPECT_EQ(trace.missing().size(), 3u);
}

TEST_F(JniHelperTest, ExceptionAfterACallIsClearedAndLogged) {
    callStatic<void>(kProbe, "fail");
    EXPECT_EQ(callStatic<std::string>(kProbe, "failText"), "");
    EXPECT_TRUE(eng::Log::contains("Java exception in standin/Probe.fail()V"));
    EXPECT_TRUE(eng::Log::contains("probe text failure"));
    // JNI allows hardly any calls while an exception is pending, so a working echo shows that both
    // were cleared.
    EXPECT_EQ(callStatic<std::string>(kProbe, "echo", "after"), "after");
}

TEST_F(JniHelperTest, ReleasingDownToAMarkKeepsOlderReferences) {
    JNIEnv* env = JniHelper::getEnv();
    jstring older = JniHelper::newString(env, "older");
    // Taken after "older" was made, so the mark counts it and releasing down to the mark spares
    // it.
    const size_t mark = JniHelper::localRefMark();
    JniHelper::newString(env, "newer");
    // A null text still yields a counted reference, which is why the mark rises by 2. The cast
    // gives the null pointer the text type.
    JniHelper::newString(env, static_cast<const char*>(nullptr));
    EXPECT_EQ(JniHelper::localRefMark(), mark + 2);

    JniHelper::deleteLocalRefs(env, mark);
    EXPECT_EQ(JniHelper::localRefMark(), mark);
    EXPECT_EQ(JniHelper::toStdString(env, older), "older");

    // Without a mark, all the references still counted are released, "older" included.
    JniHelper::deleteLocalRefs(env);
    EXPECT_EQ(JniHelper::localRefMark(), 0u);
}

TEST_F(JniHelperTest, CallNestedInsideACallFreesOnlyItsOwnReferences) {
    // A Java method that calls back into the app, which calls Java again on this thread.
    LumoAds::_AdServiceID = 3;
    LumoAds::_allowBanner = false;
    // The final false delivers the event on the calling thread, so both calls share one list of
    // references; the record below shows "main".
    callStatic<void>("standin/Events", "fire", "com/lumoworks/library/AdMobBannerWrapper", "onBannerLoaded",
                     static_cast<const char*>(nullptr), false);
    EXPECT_THAT(standins::takeCalls(),
                ElementsAre(JavaCall{"com/lumoworks/library/AdMobBannerWrapper", "hideBanner", "()V", "", "main"}));
    EXPECT_EQ(JniHelper::localRefMark(), 0u);
    LumoAds::_allowBanner = true;
}

TEST_F(JniHelperTest, OtherThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    const int before = callStatic<int>(kProbe, "liveThreads");
    int during = 0;
    std::thread worker([&] {
        during = callStatic<int>(kProbe, "liveThreads");
        showMail();
    });
    worker.join();
    // The worker's first call attaches it, which adds one live Java thread. After join the count
    // is back at its old value, so the detach happened as the thread ended.
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(callStatic<int>(kProbe, "liveThreads"), before);
    const auto calls = standins::takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "showMail");
    EXPECT_NE(calls[0].thread, "main");
}

TEST_F(JniHelperTest, OneStepCallRunsAStaticVoidMethodWithoutArguments) {
    JniHelper::callStaticVoidMethod("com/lumoworks/wrapper/CreativeWrapper", "showRate");
    EXPECT_THAT(standins::takeCalls(),
                ElementsAre(JavaCall{"com/lumoworks/wrapper/CreativeWrapper", "showRate", "()V", "", "main"}));
    // This helper looks up the signature ()V, while Probe's echo takes a text, so the lookup must
    // fail.
    JniHelper::callStaticVoidMethod(kProbe, "echo");
    EXPECT_THAT(trace.missing(), ElementsAre(JavaMethod{kProbe, "echo", "()V"}));
}

// The fixture relies on the JVM's check printing its warnings; make sure it does. The
// checks run on a thread of their own, whose local-reference budget nothing else shares.
TEST_F(JniHelperTest, JvmCheckWarningsAreSeen) {
    std::thread checker([] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(Jvm::vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        jclass probe = env->FindClass(kProbe);
        jmethodID fail = env->GetStaticMethodID(probe, "liveThreads", "()I");
        // The result is used without an exception check before the next JNI call, which provokes
        // the first warning. The 64 strings then go beyond the 16 local references JNI guarantees
        // a native method and provoke the second.
        env->CallStaticIntMethod(probe, fail);
        std::vector<jstring> leaked;
        for (int i = 0; i < 64; ++i) leaked.push_back(env->NewStringUTF("leak"));  // unchecked, then too many
        for (jstring s : leaked) env->DeleteLocalRef(s);
        env->DeleteLocalRef(probe);
        Jvm::vm()->DetachCurrentThread();
    });
    checker.join();
    // Takes the warnings out of the captured output before the fixture can see them and fail the
    // test.
    const std::string printed = Jvm::takeOutput();
    EXPECT_THAT(printed, ::testing::HasSubstr("without checking exceptions"));
    EXPECT_THAT(printed, ::testing::HasSubstr("JNI local refs"));
}

TEST_F(JniHelperTest, EveryCallIsTracedWithItsArguments) {
    updateNotification(7, "say \"hi\"", "back\\slash");
    // Quotes and backslashes inside a text are escaped in the record, so \"hi\" cannot be mistaken
    // for the end of the argument. Both records use the same notation.
    EXPECT_THAT(trace.calls(), ElementsAre(Field(&JavaCall::args, "7, \"say \\\"hi\\\"\", \"back\\\\slash\"")));
    EXPECT_THAT(standins::takeCalls(), ElementsAre(Field(&JavaCall::args, "7, \"say \\\"hi\\\"\", \"back\\\\slash\"")));
}

}  // namespace
}  // namespace bridge_test
