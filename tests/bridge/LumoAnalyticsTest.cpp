#include "bridge/LumoAnalytics.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/platform/JniHelper.h"
#include "tests/bridge/jvm/JvmTest.h"
#include "tests/support/CaseName.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kFirebase = "com/lumoworks/library/FirebaseWrapper";

struct AnalyticsCase {
    const char* name;
    std::function<void()> send;
    const char* method;
    const char* signature;
    const char* javaArgs;
};

class LumoAnalyticsTest : public JvmTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(LumoAnalyticsTest, SendsOneCallToTheFirebaseWrapper) {
    const AnalyticsCase& c = GetParam();
    c.send();
    // The operation must call Java on the caller's own thread, hence "main".
    const JavaCall expected{kFirebase, c.method, c.signature, c.javaArgs, "main"};
    EXPECT_THAT(standins::takeCalls(), ElementsAre(expected));
    // A mark of zero shows that the call left no local reference behind.
    EXPECT_EQ(eng::JniHelper::localRefMark(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, LumoAnalyticsTest,
    ::testing::Values(AnalyticsCase{"LogScreen", [] { LumoAnalytics::logScreen("SceneMenu"); }, "logScreen",
                                    "(Ljava/lang/String;)V", "\"SceneMenu\""},
                      AnalyticsCase{"LogActionKeepsItsOrder", [] { LumoAnalytics::logAction("first", "second"); },
                                    "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", "\"first\", \"second\""},
                      AnalyticsCase{"LogEventReachesLogCustom", [] { LumoAnalytics::logEvent("tap"); }, "logCustom",
                                    "(Ljava/lang/String;)V", "\"tap\""},
                      AnalyticsCase{"AddTextEvent", [] { LumoAnalytics::addEvent("key", std::string("value")); },
                                    "addToBundle", "(Ljava/lang/String;Ljava/lang/String;)V", "\"key\", \"value\""},
                      AnalyticsCase{"AddIntEvent", [] { LumoAnalytics::addEvent("key", 5); }, "addToBundle",
                                    "(Ljava/lang/String;I)V", "\"key\", 5"}),
    test::NamedBy<&AnalyticsCase::name>());

}  // namespace
}  // namespace bridge_test
