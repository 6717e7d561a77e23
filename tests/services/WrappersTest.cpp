// The jni... wrappers on a desktop run: no Java VM, so every Java call shows up as a
// missing method and gives its default.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/Config.h"
#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backends.h"
#include "engine/platform/SystemBrowserBackend.h"
#include "engine/scene/Director.h"
#include "services/GlobalVar.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {

// Unlike a recorded call, this holds the JNI signature and no arguments, so the table below checks
// which overload is looked up.
struct JavaMethod {
    std::string classPath, method, sig;
    bool operator==(const JavaMethod&) const = default;
};

// Lets a failed comparison print the methods in readable form.
std::ostream& operator<<(std::ostream& out, const JavaMethod& m) {
    return out << m.classPath << "." << m.method << m.sig;
}

// Every Java event ("java" and "java_missing") while it lives.
class JavaCalls {
public:
    JavaCalls() {
        // The sink captures this object, so the destructor has to remove it. Anything traced
        // before construction is not seen.
        eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
            if (event == "java_missing") missing.push_back(method(fields));
            if (event == "java") made.push_back(method(fields));
        });
    }
    ~JavaCalls() { eng::Trace::setSink({}); }

    std::vector<JavaMethod> missing;
    std::vector<JavaMethod> made;

private:
    static JavaMethod method(const eng::TraceFields& fields) {
        JavaMethod m;
        for (const auto& [key, value] : fields) {
            // Each field of these events must hold a string, as std::get throws on another type.
            const std::string text = std::get<std::string>(value);
            if (key == "class") m.classPath = text;
            if (key == "method") m.method = text;
            if (key == "sig") m.sig = text;
        }
        return m;
    }
};

constexpr const char* kWrapper = "com/lumoworks/wrapper/CreativeWrapper";
constexpr const char* kLibrary = "com/lumoworks/library/CreativeWrapper";

// These overloads turn a wrapper's result into text for the table. Don't pass a const char*: a
// pointer converts to bool before it converts to std::string, so even "abc" would come out as
// "true".
std::string text(bool value) { return value ? "true" : "false"; }
std::string text(int value) { return std::to_string(value); }
std::string text(std::string value) { return value; }

// One row of the table: the wrapper to run, the Java methods it must look for, in order, and the
// default it must give. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct WrapperCase {
    const char* name;
    std::function<std::string()> call;  // the result as text, "" for none
    std::vector<JavaMethod> methods;
    std::string result;
};

template <typename F>
std::function<std::string()> returning(F call) {
    // The wrapper runs only when the test invokes the stored function, not when the table is
    // built, so its trace events reach the test's own recorder.
    return [call] { return text(call()); };
}
template <typename F>
std::function<std::string()> none(F call) {
    // For wrappers whose result is not checked: the empty string lets them share the comparison
    // with the others.
    return [call] {
        call();
        return std::string();
    };
}

class Wrapper : public ::testing::TestWithParam<WrapperCase> {};

TEST_P(Wrapper, ForwardsToItsJavaMethodAndGivesTheDefault) {
    const WrapperCase& c = GetParam();
    JavaCalls calls;
    EXPECT_EQ(c.call(), c.result);
    // Compares the whole list, so an extra, repeated or reordered lookup fails as well.
    EXPECT_EQ(calls.missing, c.methods);
    EXPECT_TRUE(calls.made.empty());
}

// The JNI spelling of a String parameter or result. The table joins it into signatures: "(" +
// kText + "I)V" gives "(Ljava/lang/String;I)V", a method that takes a string and an int and
// returns nothing.
const std::string kText = "Ljava/lang/String;";

INSTANTIATE_TEST_SUITE_P(
    Table, Wrapper,
    ::testing::Values(
        WrapperCase{"ShowMail", none(GlobalVar::jniShowMail), {{kWrapper, "showMail", "()V"}}, ""},
        WrapperCase{"ShowRate", none(GlobalVar::jniShowRate), {{kWrapper, "showRate", "()V"}}, ""},
        WrapperCase{"ShowMore", none(GlobalVar::jniShowMore), {{kWrapper, "showMore", "()V"}}, ""},
        WrapperCase{"IsTablet", returning(GlobalVar::jniIsTablet), {{kWrapper, "isTablet", "()Z"}}, "false"},
        WrapperCase{"OpenOtherApps",
                    none([] { GlobalVar::jniOpenOtherApps("com.example.app"); }),
                    {{kWrapper, "openOtherApp", "(" + kText + ")V"}},
                    ""},
        WrapperCase{"DisplayToast",
                    none([] { GlobalVar::jniDisplayToast("Halo", 2); }),
                    {{kWrapper, "showToast", "(" + kText + "I)V"}},
                    ""},
        WrapperCase{"ShowLoadingDialog",
                    none([] { GlobalVar::jniShowLoadingDialog("Tunggu", "Memuat"); }),
                    {{kWrapper, "showLoadingDialog", "(" + kText + kText + ")V"}},
                    ""},
        WrapperCase{
            "HideLoadingDialog", none(GlobalVar::jniHideLoadingDialog), {{kWrapper, "hideLoadingDialog", "()V"}}, ""},
        WrapperCase{"GetDeviceCapabilityCode",
                    returning(GlobalVar::jniGetDeviceCapabilityCode),
                    {{kWrapper, "getDeviceCapabilityCode", "()I"}},
                    "0"},
        WrapperCase{
            "GetSDKVersionInt", returning(GlobalVar::jniGetSDKVersionInt), {{kWrapper, "getVersionSDK", "()I"}}, "0"},
        WrapperCase{"GetAndroidSDKVersion",
                    returning(GlobalVar::jniGetAndroidSDKVersion),
                    {{kWrapper, "getVersionSDK", "()I"}},
                    "0"},
        WrapperCase{
            "HasInternet", returning(GlobalVar::jniHasInternet), {{kWrapper, "hasInternetAccess", "()Z"}}, "false"},
        WrapperCase{"GetUUID", returning(GlobalVar::jniGetUUID), {{kWrapper, "getUUID", "()" + kText}}, ""},
        WrapperCase{"GetCountry", returning(GlobalVar::jniGetCountry), {{kWrapper, "getCountry", "()" + kText}}, ""},
        WrapperCase{"GetStringFromURL",
                    returning([] { return GlobalVar::jniGetStringFromURL("https://a.b/"); }),
                    {{kWrapper, "getStringFromURL", "(" + kText + ")" + kText}},
                    ""},
        WrapperCase{"GetPackageName",
                    returning(GlobalVar::jniGetPackageName),
                    {{kWrapper, "getPackageName", "()" + kText}},
                    ""},
        WrapperCase{"CopyScreenshot",
                    none([] { GlobalVar::jniCopyScreenshot("shot.png"); }),
                    {{kWrapper, "copyFileToSD", "(" + kText + kText + ")V"}},
                    ""},
        WrapperCase{"ShareUrl",
                    none([] { GlobalVar::jniShareUrl("Ayo baca"); }),
                    {{kLibrary, "shareText", "(" + kText + ")V"}},
                    ""},
        WrapperCase{"ShareApp",
                    none(GlobalVar::jniShareApp),
                    {{kWrapper, "getPackageName", "()" + kText}, {kWrapper, "shareText", "(" + kText + ")V"}},
                    ""},
        WrapperCase{"GetName", returning(GlobalVar::jniGetName), {}, ""}),
    test::NamedBy<&WrapperCase::name>());

// The least that can be instantiated. The tests below create one where an application has to exist
// and leave it out where its absence is the point.
class TestApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class Wrappers : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list of opened addresses is static and outlives a test, so it is cleared on both
        // sides.
        eng::Application::clearOpenedUrls();
    }
    void TearDown() override {
        eng::Application::clearOpenedUrls();
        EngineTest::TearDown();
    }
};

TEST_F(Wrappers, ShowUrlOpensTheAddressInTheBrowser) {
    TestApplication app;
    GlobalVar::jniShowUrl("https://example.com/stiker");
    EXPECT_EQ(eng::Application::openedUrls(), std::vector<std::string>{"https://example.com/stiker"});
}

// Only web and store links reach the browser; anything else is refused with a log line.
TEST_F(Wrappers, ShowUrlOpensOnlyWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"HTTPS://example.com/a?b=c", true},
        {"market://details?id=x", true},
        {"https://example.com:8443/a", true},
        {"https://example.com/a?at=10:30", true},
        {"market://details?id=x&referrer=utm_source:web", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"file:///data/data/app/secret", false},
        {"intent://scan/#Intent;end", false},
        {"data:text/html,<b>x</b>", false},
        {" https://example.com/", false},
        {"example.com/https:", false},
        {"", false},
        {"webapp:exit", false},
    };
    TestApplication app;
    for (const Case& c : cases) {
        eng::Application::clearOpenedUrls();
        eng::Log::clear();
        EXPECT_EQ(GlobalVar::jniShowUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(eng::Application::openedUrls().size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(eng::Log::contains("Refused"), !c.opened) << c.url;
    }
}

// A link the system could not open is not reported as opened (the web view then keeps its page).
TEST_F(Wrappers, ShowUrlAnswersWhatTheSystemBrowserAnswered) {
    struct Refusing : eng::SystemBrowserBackend {
        bool open(const std::string&) override { return false; }
    };
    TestApplication app;
    eng::installBackends({.systemBrowser = std::make_shared<Refusing>()});
    EXPECT_FALSE(GlobalVar::jniShowUrl("https://example.com/"));
    eng::installBackends();
    EXPECT_TRUE(GlobalVar::jniShowUrl("https://example.com/"));
}

TEST_F(Wrappers, ShowUrlWithoutAnApplicationIsLoggedOnly) {
    // The link itself is one that opens when an application exists, so the false result comes from
    // the missing application. The address must still show up in the log.
    EXPECT_FALSE(GlobalVar::jniShowUrl("https://example.com/"));
    EXPECT_TRUE(eng::Application::openedUrls().empty());
    EXPECT_TRUE(eng::Log::contains("https://example.com/"));
}

TEST_F(Wrappers, SocialPagesOpenFourWebAddresses) {
    TestApplication app;
    GlobalVar::jniShowFB();
    GlobalVar::jniShowInstagram();
    GlobalVar::jniShowTwitter();
    GlobalVar::jniShowGooglePlus();
    const std::vector<std::string> expected{
        std::string(config::kFacebookPageUrl), std::string(config::kInstagramPageUrl),
        std::string(config::kTwitterPageUrl), std::string(config::kGooglePlusPageUrl)};
    // The order of the calls above has to match the list, because the addresses are compared one
    // by one.
    EXPECT_EQ(eng::Application::openedUrls(), expected);
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    for (const std::string& url : expected) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(Wrappers, VersionComesFromTheApplication) {
    // Asked before the application is created, when there is no version to give and the answer is
    // empty.
    EXPECT_EQ(GlobalVar::jniGetVersion(), "");
    TestApplication app;
    EXPECT_EQ(GlobalVar::jniGetVersion(), app.getVersion());
}

TEST_F(Wrappers, ExitAppEndsTheSoundPlayerAndTheEngineWithoutJava) {
    auto player = std::make_shared<eng::RecordingAudioBackend>();
    eng::installBackends({.audio = player});
    JavaCalls calls;

    GlobalVar::jniExitApp();

    EXPECT_EQ(player->endCount(), 1);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    EXPECT_TRUE(calls.missing.empty());
    EXPECT_TRUE(calls.made.empty());
    eng::installBackends();
}

}  // namespace
