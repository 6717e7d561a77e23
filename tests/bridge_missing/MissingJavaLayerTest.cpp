#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "bridge/LumoAds.h"
#include "bridge/LumoAnalytics.h"
#include "engine/platform/JniHelper.h"
#include "services/LumoAudio.h"
#include "tests/bridge/jvm/BridgeTable.h"
#include "tests/bridge/jvm/JvmTest.h"
#include "tests/support/CaseName.h"

namespace bridge_test {

// Found by argument-dependent lookup, so it must stay in BridgeRow's own namespace and outside the
// unnamed one. Without it the test library would print a row as raw bytes.
void PrintTo(const BridgeRow& row, std::ostream* out) { *out << row.exported; }

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has to follow the helper's log wording exactly, for example "class
// com/lumoworks/library/AdMobBannerWrapper, method hideBanner, signature ()V".
std::string reportLine(const JavaMethod& m) {
    return "class " + m.classPath + ", method " + m.method + ", signature " + m.signature;
}

// Runs every check of a missing method: exactly the expected reports, each also in the
// log, and no Java call.
void expectOnlyMissing(const TraceLog& trace, const std::vector<JavaMethod>& expected) {
    // Compares whole lists, so a repeated report, an extra one or a different order fails.
    EXPECT_EQ(trace.missing(), expected);
    for (const JavaMethod& m : expected) EXPECT_TRUE(eng::Log::contains(reportLine(m))) << m;
    EXPECT_THAT(trace.calls(), IsEmpty());
    EXPECT_EQ(eng::JniHelper::localRefMark(), 0u);
}

class MissingBridgeFunction : public JvmTest, public ::testing::WithParamInterface<BridgeRow> {};

TEST_P(MissingBridgeFunction, ReportsItsMethodOnceAndGivesTheDefault) {
    const BridgeRow& row = GetParam();
    // Both sides are printed text: isTablet must give "false" and getVersionSDK "0".
    EXPECT_EQ(row.call(), printedDefault(row.result));
    expectOnlyMissing(trace, {{row.classPath, row.method, row.signature}});
}

TEST_P(MissingBridgeFunction, WithoutAJavaVmReportsItsMethodOnceAndGivesTheDefault) {
    // A desktop run installs no VM.
    JavaVM* vm = eng::JniHelper::getJavaVM();
    // The helper's VM pointer is shared by the whole process, so it is taken out only around the
    // call.
    eng::JniHelper::setJavaVM(nullptr);
    const BridgeRow& row = GetParam();
    EXPECT_EQ(row.call(), printedDefault(row.result));
    // Put back before the checks, because later tests in this process need it. A failed EXPECT_EQ
    // above does not leave the test, so this line is still reached.
    eng::JniHelper::setJavaVM(vm);
    expectOnlyMissing(trace, {{row.classPath, row.method, row.signature}});
}

INSTANTIATE_TEST_SUITE_P(All, MissingBridgeFunction, ::testing::ValuesIn(bridgeRows()),
                         test::NamedBy<&BridgeRow::exported>());

constexpr const char* kAdMobBanner = "com/lumoworks/library/AdMobBannerWrapper";
constexpr const char* kAdMobInterstitial = "com/lumoworks/library/AdMobInterstitialAdsWrapper";
constexpr const char* kKidozInterstitial = "com/lumoworks/library/KidozInterstitialAdsWrapper";
constexpr const char* kFirebase = "com/lumoworks/library/FirebaseWrapper";

class MissingAdWrappers : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        // The tests below expect the AdMob classes to be asked under this value. Both statics are
        // set again for each test, since they outlive it.
        LumoAds::_AdServiceID = 3;
        LumoAds::_allowBanner = true;
    }
};

TEST_F(MissingAdWrappers, HideBannerStillClearsTheFlag) {
    LumoAds::hideBanner();
    // The flag must change even though the Java method was not found.
    EXPECT_FALSE(LumoAds::_allowBanner);
    expectOnlyMissing(trace, {{kAdMobBanner, "hideBanner", "()V"}});
    LumoAds::_allowBanner = true;
}

TEST_F(MissingAdWrappers, BannerQueryAnswersFalse) {
    EXPECT_FALSE(LumoAds::isBannerReady());
    expectOnlyMissing(trace, {{kAdMobBanner, "isBannerReady", "()Z"}});
}

TEST_F(MissingAdWrappers, InterstitialQueryAsksKidozAfterAMissingAdMobAndAnswersFalse) {
    EXPECT_FALSE(LumoAds::isInterstitialReady());
    // The order counts: the missing AdMob method is reported first, then the query moves on to
    // Kidoz, giving two reports for one call.
    expectOnlyMissing(trace, {{kAdMobInterstitial, "isInterstitialReady", "()Z"},
                              {kKidozInterstitial, "isInterstitialReady", "()Z"}});
}

struct AnalyticsCase {
    const char* name;
    std::function<void()> send;
    JavaMethod method;
};

class MissingAnalyticsWrapper : public JvmTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(MissingAnalyticsWrapper, ReportsOnceAndSendsNothing) {
    GetParam().send();
    // The inner braces make a list of one, so a second lookup would fail the test.
    expectOnlyMissing(trace, {GetParam().method});
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MissingAnalyticsWrapper,
    ::testing::Values(AnalyticsCase{"LogScreen",
                                    [] { LumoAnalytics::logScreen("SceneMenu"); },
                                    {kFirebase, "logScreen", "(Ljava/lang/String;)V"}},
                      AnalyticsCase{"LogAction",
                                    [] { LumoAnalytics::logAction("a", "b"); },
                                    {kFirebase, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V"}},
                      AnalyticsCase{"LogEvent",
                                    [] { LumoAnalytics::logEvent("tap"); },
                                    {kFirebase, "logCustom", "(Ljava/lang/String;)V"}},
                      AnalyticsCase{"AddTextEvent",
                                    [] { LumoAnalytics::addEvent("k", std::string("v")); },
                                    {kFirebase, "addToBundle", "(Ljava/lang/String;Ljava/lang/String;)V"}},
                      AnalyticsCase{"AddIntEvent",
                                    [] { LumoAnalytics::addEvent("k", 5); },
                                    {kFirebase, "addToBundle", "(Ljava/lang/String;I)V"}}),
    test::NamedBy<&AnalyticsCase::name>());

class MissingSoundDuration : public JvmTest {};

TEST_F(MissingSoundDuration, ReportsOnceAndGivesZero) {
    // The float default is zero, like that of the numeric rows in the bridge table.
    EXPECT_FLOAT_EQ(LumoAudio::getDuration("sfx/touch"), 0.0f);
    expectOnlyMissing(trace, {{"com/lumoworks/wrapper/CreativeWrapper", "getSoundDuration", "(Ljava/lang/String;)F"}});
}

class MissingFromAnotherThread : public JvmTest {};

TEST_F(MissingFromAnotherThread, AnAttachedThreadGetsTheSameReport) {
    // The test does not attach this thread to the VM itself. Joining before the checks ensures
    // that the worker's report is already in the trace.
    std::thread worker([] { LumoAnalytics::logScreen("SceneMenu"); });
    worker.join();
    expectOnlyMissing(trace, {{kFirebase, "logScreen", "(Ljava/lang/String;)V"}});
}

}  // namespace
}  // namespace bridge_test
