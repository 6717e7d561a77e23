// tiko: runs the app on the desktop. See the README for options and trace events.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WholeFile.h"
#include "tools/runner/MonkeyRun.h"
#include "tools/runner/Options.h"
#include "tools/runner/Runner.h"
#include "tools/runner/Script.h"
#include "tools/runner/TraceWriter.h"

namespace {
int fail(const std::string& message) {
    std::fprintf(stderr, "tiko: %s\n%s", message.c_str(), runner::usage().c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    auto parsed = runner::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return fail(parsed.error);
    const runner::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", runner::usage().c_str());
        return 0;
    }
    std::error_code ec;
    if (!options.assets.empty() && !std::filesystem::is_directory(options.assets, ec))
        return fail("asset folder '" + options.assets + "' does not exist");
    std::vector<runner::ScriptEvent> script;
    if (!options.script.empty()) {
        std::string problem;
        std::optional<std::string> text = eng::readWholeFile(options.script, &problem);
        if (!text) return fail("cannot read script '" + options.script + "' (" + problem + ")");
        auto parsedScript = runner::parseScript(*text);
        if (!parsedScript.error.empty()) return fail(options.script + ": " + parsedScript.error);
        script = std::move(parsedScript.events);
    }
    for (const runner::Shot& shot : options.shots) {
        runner::ScriptEvent event;
        event.time = shot.time;
        event.kind = runner::ScriptEvent::Kind::Shot;
        event.file = shot.file;
        script.push_back(event);
    }
    std::stable_sort(script.begin(), script.end(),
                     [](const runner::ScriptEvent& a, const runner::ScriptEvent& b) { return a.time < b.time; });
    if (!options.data.empty()) {
        std::filesystem::create_directories(options.data, ec);
        if (!std::filesystem::is_directory(options.data, ec))
            return fail("cannot use data folder '" + options.data + "'");
    }

    auto launch = [&script](const runner::Options& once, runner::Monkey* monkey) {
        auto& files = eng::FileUtils::getInstance();
        files.setSearchPath(once.assets.empty() ? "" : std::filesystem::absolute(once.assets).string());
        if (!once.data.empty()) files.setWritablePath(std::filesystem::absolute(once.data).string());
        eng::UserDefault::reload();

        runner::Runner app(once, script);
        app.driveBy(monkey);
        std::unique_ptr<runner::TraceWriter> trace;
        if (once.trace) {
            // A line at a time, so a real-time run piped into another program shows events as they come.
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
            trace = std::make_unique<runner::TraceWriter>(stdout, [&app] { return app.time(); });
        }
        return app.run();
    };
    if (options.monkey)
        return runner::runMonkey(
            options, [&](const runner::Options& once, runner::Monkey& monkey) { return launch(once, &monkey); });
    return launch(options, nullptr);
}
