#include <dlfcn.h>
#include <gmock/gmock.h>

#include "bridge/JavaBridge.h"
#include "engine/platform/JniHelper.h"
#include "tests/bridge/ExportedSymbols.h"
#include "tests/bridge/jvm/BridgeTable.h"
#include "tests/bridge/jvm/JvmTest.h"
#include "tests/support/CaseName.h"

namespace bridge_test {

// googletest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below; a failing row then shows its function name instead of raw bytes.
void PrintTo(const BridgeRow& row, std::ostream* out) { *out << row.exported; }

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Answer {
    // Null means there is nothing to tell, and the test then skips setAnswer.
    const char* told;     // what the stand-in is told to answer
    const char* printed;  // what the function must hand back
};

// Bool needs both answers, since a function stuck on one value would pass with the other alone;
// the negative number checks that the sign survives.
std::vector<Answer> answersFor(ResultKind kind) {
    switch (kind) {
        case ResultKind::Bool:
            return {{"true", "true"}, {"false", "false"}};
        case ResultKind::Int:
            return {{"42", "42"}, {"-7", "-7"}};
        case ResultKind::Double:
            return {{"1.5", "1.5"}};
        case ResultKind::Text:
            // The escapes spell U+00E9 and the surrogate pair for U+1F600. The pair must come back
            // as the four bytes F0 9F 98 80 of standard UTF-8; JNI's modified UTF-8 would give
            // six, three for each surrogate.
            return {{"Jawaban \\u00e9 \\ud83d\\ude00", "Jawaban \xC3\xA9 \xF0\x9F\x98\x80"}};
        case ResultKind::None:
            // One entry, not an empty list, so that a function without a result is still called
            // once by the loop.
            return {{nullptr, ""}};
    }
    return {};
}

class BridgeFunctionTest : public JvmTest, public ::testing::WithParamInterface<BridgeRow> {};

TEST_P(BridgeFunctionTest, CallsItsJavaMethodOnceWithItsArgumentsAndHandsBackTheAnswer) {
    const BridgeRow& row = GetParam();
    for (const Answer& answer : answersFor(row.result)) {
        SCOPED_TRACE(answer.printed);
        // Both records are matched as exactly one call, so the call made for the previous answer
        // must be gone.
        trace.clear();
        if (answer.told) standins::setAnswer(row.classPath, row.method, answer.told);

        EXPECT_EQ(row.call(), answer.printed);

        // The two records agree on class, method, signature and arguments; only the last field
        // differs, "main" here and empty in the trace.
        EXPECT_THAT(standins::takeCalls(),
                    ElementsAre(JavaCall{row.classPath, row.method, row.signature, row.javaArgs, "main"}));
        EXPECT_THAT(trace.calls(), ElementsAre(JavaCall{row.classPath, row.method, row.signature, row.javaArgs, ""}));
        EXPECT_THAT(trace.missing(), IsEmpty());
        EXPECT_EQ(eng::JniHelper::localRefMark(), 0u);
    }
}

TEST_P(BridgeFunctionTest, IsExportedWithCLinkageUnderItsName) {
    // A C++ function would be exported under a mangled name, and this lookup by the plain name
    // would give null.
    EXPECT_NE(dlsym(RTLD_DEFAULT, GetParam().exported), nullptr);
}

INSTANTIATE_TEST_SUITE_P(All, BridgeFunctionTest, ::testing::ValuesIn(bridgeRows()),
                         test::NamedBy<&BridgeRow::exported>());

class BridgeFunctions : public JvmTest {};

// Every C function the library exports, but for the Java layer's native methods and the
// two start-up hooks, is a bridge function with its row in the table, and the other way round.
TEST_F(BridgeFunctions, AreExactlyTheLibrarysFiftyFiveOtherCExports) {
    std::set<std::string> exported;
    for (const std::string& name : exportedCFunctions())
        if (!name.starts_with("Java_") && name != "JNI_OnLoad" && name != "tiko_application_init")
            exported.insert(name);
    std::set<std::string> rows;
    // Sets ignore order and merge repeated rows, so the count below is one of distinct names. It
    // catches what the comparison cannot: a function removed together with its row leaves the sets
    // equal, but at 54.
    for (const BridgeRow& row : bridgeRows()) rows.insert(row.exported);
    EXPECT_EQ(exported, rows);
    EXPECT_EQ(rows.size(), 55u);
}

TEST_F(BridgeFunctions, NullTextReachesJavaAsEmptyString) {
    openOtherApps(nullptr);
    updateNotification(1, nullptr, "b");
    // Arguments are recorded as printed text with strings in quotes, so an empty string shows as a
    // pair of quotes.
    EXPECT_THAT(standins::takeCalls(), ElementsAre(::testing::Field(&JavaCall::args, "\"\""),
                                                   ::testing::Field(&JavaCall::args, "1, \"\", \"b\"")));
}

TEST_F(BridgeFunctions, NullJavaAnswerIsEmptyText) {
    EXPECT_EQ(getUUID(), "");
    EXPECT_EQ(GPGGetPlayerName(), "");
    // An empty text alone could also come from a function that never reached Java; the count shows
    // that both did.
    EXPECT_EQ(standins::takeCalls().size(), 2u);
}

TEST_F(BridgeFunctions, TextAnswersStayValidAfterLaterCalls) {
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "getUUID", "first");
    const std::string first = getUUID();
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "getUUID", "second");
    const std::string second = getUUID();
    EXPECT_EQ(first, "first");
    EXPECT_EQ(second, "second");
}

TEST_F(BridgeFunctions, JavaExceptionIsClearedLoggedAndGivesTheDefault) {
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "isTablet", "!throw");
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "getUUID", "!throw");
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "showMore", "!throw");
    EXPECT_FALSE(isTablet());
    EXPECT_EQ(getUUID(), "");
    showMore();
    EXPECT_TRUE(eng::Log::contains("told to throw: com/lumoworks/wrapper/CreativeWrapper.isTablet"));
    EXPECT_TRUE(eng::Log::contains("told to throw: com/lumoworks/wrapper/CreativeWrapper.showMore"));
    // The next call runs normally: nothing was left pending.
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "getVersionSDK", "33");
    EXPECT_EQ(getVersionSDK(), 33);
}

TEST_F(BridgeFunctions, ManyCallsLeaveNoLocalReferenceBehind) {
    // The JVM's check warns once a thread holds more local references than planned,
    // and the fixture fails on that warning.
    for (int i = 0; i < 300; ++i) {
        updateNotification(i, "title", "message");
        getStringFromURL("https://example.com");
        isAppInstalled("com.example.app");
    }
    EXPECT_EQ(eng::JniHelper::localRefMark(), 0u);
    // 300 rounds of three calls: none was dropped on the way.
    EXPECT_EQ(standins::takeCalls().size(), 900u);
}

}  // namespace
}  // namespace bridge_test
