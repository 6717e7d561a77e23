#include "bridge/LumoAds.h"

#include <gmock/gmock.h>

#include "tests/bridge/jvm/JvmTest.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kAdMobBanner = "com/lumoworks/library/AdMobBannerWrapper";
constexpr const char* kVmaxBanner = "com/lumoworks/library/VmaxBannerWrapperNoAPI";
constexpr const char* kKidozBanner = "com/lumoworks/library/KidozBannerWrapper";
constexpr const char* kInmobiBanner = "com/lumoworks/library/InmobiBannerAdsWrapper";
constexpr const char* kAdMobInterstitial = "com/lumoworks/library/AdMobInterstitialAdsWrapper";
constexpr const char* kVmaxInterstitial = "com/lumoworks/library/VmaxInterstitialWrapper";
constexpr const char* kKidozInterstitial = "com/lumoworks/library/KidozInterstitialAdsWrapper";

// Which wrappers each ad service's requests reach.
struct Route {
    int serviceId;
    const char* hideBanner;                      // nullptr: no call
    const char* bannerQuery;                     // nullptr: answers false, no call
    std::vector<const char*> interstitialQuery;  // asked in this order while the answers are false
};

const std::vector<Route>& routes() {
    // Service 3 is the one with two interstitial wrappers, AdMob before Kidoz. Services 0 and 1
    // can hide a banner but have no readiness query. The ids 4 and -1 have no wrapper at all and
    // must lead to no call.
    static const std::vector<Route> table = {
        {0, kAdMobBanner, nullptr, {kAdMobInterstitial}},
        {1, kVmaxBanner, nullptr, {kVmaxInterstitial}},
        {2, kKidozBanner, kKidozBanner, {kKidozInterstitial}},
        {3, kAdMobBanner, kAdMobBanner, {kAdMobInterstitial, kKidozInterstitial}},
        {4, nullptr, nullptr, {}},
        {-1, nullptr, nullptr, {}},
    };
    return table;
}

// Builds the record expected for a call without arguments made from the test's own thread.
JavaCall onMain(const char* classPath, const char* method, const char* signature) {
    return {classPath, method, signature, "", "main"};
}

class LumoAdsTest : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        // Default service for tests that do not loop over routes(): the one that asks both AdMob
        // and Kidoz for an interstitial.
        LumoAds::_AdServiceID = 3;
        LumoAds::_isFirstAd = true;
        LumoAds::_allowBanner = true;
    }
    void TearDown() override {
        // The static members outlive the fixture, so later tests in this binary would otherwise
        // start with a changed service or a disallowed banner.
        LumoAds::_AdServiceID = 3;
        LumoAds::_allowBanner = true;
        JvmTest::TearDown();
    }
};

TEST_F(LumoAdsTest, HideBannerClearsTheFlagAndReachesTheServicesBannerWrapper) {
    for (const Route& route : routes()) {
        SCOPED_TRACE(route.serviceId);
        LumoAds::_AdServiceID = route.serviceId;
        // The previous round cleared the flag; without setting it again the check below would pass
        // even if hideBanner left it alone.
        LumoAds::_allowBanner = true;
        LumoAds::hideBanner();
        EXPECT_FALSE(LumoAds::_allowBanner);
        const auto calls = standins::takeCalls();
        if (route.hideBanner)
            EXPECT_THAT(calls, ElementsAre(onMain(route.hideBanner, "hideBanner", "()V")));
        else
            EXPECT_THAT(calls, IsEmpty());
    }
}

TEST_F(LumoAdsTest, BannerReadyAsksOnlyServicesWithABannerQuery) {
    for (const char* answer : {"true", "false"}) {
        for (const Route& route : routes()) {
            SCOPED_TRACE(std::to_string(route.serviceId) + " answering " + answer);
            LumoAds::_AdServiceID = route.serviceId;
            if (route.bannerQuery) standins::setAnswer(route.bannerQuery, "isBannerReady", answer);
            const bool ready = LumoAds::isBannerReady();
            const auto calls = standins::takeCalls();
            if (route.bannerQuery) {
                EXPECT_EQ(ready, std::string(answer) == "true");
                // Exactly one call is expected whatever the answer, so a "false" does not lead on
                // to another wrapper.
                EXPECT_THAT(calls, ElementsAre(onMain(route.bannerQuery, "isBannerReady", "()Z")));
            } else {
                EXPECT_FALSE(ready);
                EXPECT_THAT(calls, IsEmpty());
            }
        }
    }
}

TEST_F(LumoAdsTest, InterstitialReadyAsksTheServicesWrappersInTurn) {
    for (const Route& route : routes()) {
        SCOPED_TRACE(route.serviceId);
        LumoAds::_AdServiceID = route.serviceId;
        EXPECT_FALSE(LumoAds::isInterstitialReady());
        std::vector<JavaCall> expected;
        for (const char* wrapper : route.interstitialQuery)
            expected.push_back(onMain(wrapper, "isInterstitialReady", "()Z"));
        EXPECT_EQ(standins::takeCalls(), expected);

        // The last wrapper asked decides when every earlier one said no.
        if (route.interstitialQuery.empty()) continue;
        // Just the last wrapper says yes; the earlier ones still answer false, so the same calls
        // are expected again.
        standins::setAnswer(route.interstitialQuery.back(), "isInterstitialReady", "true");
        EXPECT_TRUE(LumoAds::isInterstitialReady());
        EXPECT_EQ(standins::takeCalls(), expected);
        // Forgets the "true" just set. Service 0 sets it for AdMob, and service 3 needs AdMob to
        // say no before Kidoz is asked.
        standins::reset();
    }
}

TEST_F(LumoAdsTest, KidozIsNotAskedWhenAdMobHasAnInterstitial) {
    // The first "true" ends the search, so Kidoz must not appear in the record.
    standins::setAnswer(kAdMobInterstitial, "isInterstitialReady", "true");
    EXPECT_TRUE(LumoAds::isInterstitialReady());
    EXPECT_THAT(standins::takeCalls(), ElementsAre(onMain(kAdMobInterstitial, "isInterstitialReady", "()Z")));
}

TEST_F(LumoAdsTest, FirstInterstitialRequestClearsTheFirstAdFlagAndShowsNothing) {
    for (bool force : {false, true}) {
        LumoAds::_isFirstAd = true;
        LumoAds::showInterstitial(force);
        EXPECT_FALSE(LumoAds::_isFirstAd);
        // A second request, made with the flag already cleared, shows nothing either, with or
        // without force.
        LumoAds::showInterstitial(force);
        EXPECT_FALSE(LumoAds::_isFirstAd);
    }
    // The native trace is checked as well as the Java record, so even an attempted call that never
    // arrived would be noticed.
    EXPECT_THAT(trace.calls(), IsEmpty());
    EXPECT_THAT(standins::takeCalls(), IsEmpty());
}

TEST_F(LumoAdsTest, ShowRequestsAndAdQueriesNeverReachJava) {
    // Even with every stand-in ready to say yes.
    standins::setAnswer("com/lumoworks/library/AdMobTriggeredAdsWrapper", "isTriggeredAdsReady", "true");
    standins::setAnswer("com/lumoworks/library/VmaxInterstitialVideoWrapper", "isInterstitialVideoAvailable", "true");
    LumoAds::showBanner();
    LumoAds::setBannerToTop();
    LumoAds::setBannerToBottom();
    LumoAds::setBannerBackdropVisible(true);
    LumoAds::setBannerBackdropVisible(false);
    LumoAds::showCrossInterstitial();
    LumoAds::showTriggeredAds();
    LumoAds::showInterstitialVideo();
    EXPECT_FALSE(LumoAds::isTriggeredAdsReady());
    EXPECT_FALSE(LumoAds::isInterstitialVideoAvailable());
    // The show requests and the backdrop and position settings leave the flag as SetUp set it.
    EXPECT_TRUE(LumoAds::_allowBanner);
    EXPECT_THAT(trace.calls(), IsEmpty());
    EXPECT_THAT(standins::takeCalls(), IsEmpty());
}

// The banner natives of the Java layer, each delivered on a Java thread of its own.
struct BannerEvent {
    const char* wrapper;
    const char* native;
};
const BannerEvent kBannerEvents[] = {
    {kAdMobBanner, "onBannerLoaded"},    {kInmobiBanner, "onBannerLoaded"},    {kKidozBanner, "onBannerLoaded"},
    {kAdMobBanner, "onBannerNotLoaded"}, {kInmobiBanner, "onBannerNotLoaded"}, {kKidozBanner, "onBannerNotLoaded"},
};

// _allowBanner is still true from SetUp, and in that state neither a loaded nor a failed banner
// causes a hide.
TEST_F(LumoAdsTest, BannerEventsBeforeTheFirstHideDoNothing) {
    for (const BannerEvent& event : kBannerEvents) standins::fire(event.wrapper, event.native, true);
    EXPECT_TRUE(LumoAds::_allowBanner);
    EXPECT_THAT(standins::takeCalls(), IsEmpty());
}

// The wrapper to hide follows from the current service, not from the wrapper that sent the event.
// With service 2, an event from the AdMob wrapper still hides the Kidoz banner.
TEST_F(LumoAdsTest, BannerEventsAfterAHideHideTheBannerAgainOnTheJavaThread) {
    for (const Route& route : routes()) {
        LumoAds::_AdServiceID = route.serviceId;
        LumoAds::hideBanner();
        // Drops the call made by hideBanner itself, so that the loop below sees just what the
        // events cause.
        standins::takeCalls();
        for (const BannerEvent& event : kBannerEvents) {
            SCOPED_TRACE(std::to_string(route.serviceId) + " " + event.wrapper + "." + event.native);
            standins::fire(event.wrapper, event.native, true);
            const auto calls = standins::takeCalls();
            // The hide runs on the thread that delivered the event, hence eventThreadName in place
            // of "main". Services without a banner wrapper stay silent here too.
            if (route.hideBanner)
                EXPECT_THAT(
                    calls, ElementsAre(JavaCall{route.hideBanner, "hideBanner", "()V", "", standins::eventThreadName}));
            else
                EXPECT_THAT(calls, IsEmpty());
        }
    }
}

TEST_F(LumoAdsTest, ShowBannerAfterHideLeavesItHiddenAndTheNextBannerIsHiddenAgain) {
    LumoAds::hideBanner();
    LumoAds::showBanner();
    // showBanner does not lift an earlier hide, so the next banner to load is hidden as well.
    EXPECT_FALSE(LumoAds::_allowBanner);
    // Clears the record of the first hide; the call matched below can then come just from the
    // event.
    standins::takeCalls();
    standins::fire(kAdMobBanner, "onBannerLoaded", true);
    EXPECT_THAT(standins::takeCalls(),
                ElementsAre(JavaCall{kAdMobBanner, "hideBanner", "()V", "", standins::eventThreadName}));
}

TEST_F(LumoAdsTest, InterstitialEventsChangeNothing) {
    // BannerEvent serves here simply as a pair of wrapper class and native method name.
    const BannerEvent events[] = {
        {"com/lumoworks/library/AmazonInterstitialAdsWrapper", "onAmazonInterstitialShown"},
        {"com/lumoworks/library/AmazonInterstitialAdsWrapper", "onAmazonInterstitialDismissed"},
        {kAdMobInterstitial, "onInterstitialShown"},
        {kAdMobInterstitial, "onInterstitialDismissed"},
        {kVmaxInterstitial, "onInterstitialShown"},
        {kVmaxInterstitial, "onInterstitialDismissed"},
        {"com/lumoworks/library/ChartboostWrapper", "onInterstitialShown"},
        {"com/lumoworks/library/ChartboostWrapper", "onInterstitialDismissed"},
        {"com/lumoworks/library/InmobiInterstitialAdsWrapper", "onInterstitialShown"},
        {"com/lumoworks/library/InmobiInterstitialAdsWrapper", "onInterstitialDismissed"},
        {kKidozInterstitial, "onInterstitialShown"},
        {kKidozInterstitial, "onInterstitialDismissed"},
    };
    // With the banner disallowed, a banner event would call hideBanner. Starting from this state
    // shows that interstitial events do not share that path.
    LumoAds::_allowBanner = false;
    LumoAds::_isFirstAd = true;
    for (const BannerEvent& event : events) {
        standins::fire(event.wrapper, event.native, true);
        // Each event is sent a second time on the calling thread, after the delivery on a Java
        // thread of its own.
        standins::fire(event.wrapper, event.native, false);
    }
    EXPECT_FALSE(LumoAds::_allowBanner);
    // A shown interstitial does not use up the first-ad flag; a showInterstitial request does.
    EXPECT_TRUE(LumoAds::_isFirstAd);
    EXPECT_THAT(trace.calls(), IsEmpty());
    EXPECT_THAT(standins::takeCalls(), IsEmpty());
}

}  // namespace
}  // namespace bridge_test
