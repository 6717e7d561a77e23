/*
 * Turns the command line into a single app run, or into the launches the monkey asks for. Options,
 * asset folder, script and data folder are checked in that order, and the first failure ends the
 * run with the usage text and exit code 2 before the app's shared state is touched. Scripted runs
 * and monkey launches then share one path, which points the file and settings state at the run's
 * folders and only afterwards builds the Runner.
 */
#include "tools/runner/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WholeFile.h"
#include "tools/runner/MonkeyRun.h"
#include "tools/runner/RunOutput.h"
#include "tools/runner/Runner.h"
#include "tools/runner/Script.h"

namespace runner {
namespace {

constexpr int kBadInput = 2;

int fail(const std::string& message) {
    std::fprintf(stderr, "tiko: %s\n%s", message.c_str(), usage().c_str());
    return kBadInput;
}

// The script's events and the --shot screenshots, in time order; an error when the script cannot be read.
std::string readScript(const Options& options, std::vector<ScriptEvent>& script) {
    if (!options.script.empty()) {
        std::string problem;
        std::optional<std::string> text = eng::readWholeFile(options.script, &problem);
        // Only a failed read stops here; an empty file has a value and still goes on to the
        // parser.
        if (!text) return "cannot read script '" + options.script + "' (" + problem + ")";
        ScriptParse parsed = parseScript(*text);
        if (!parsed.error.empty()) return options.script + ": " + parsed.error;
        script = std::move(parsed.events);
    }
    for (const Shot& shot : options.shots) {
        ScriptEvent event;
        event.time = shot.time;
        event.kind = ScriptEvent::Kind::Shot;
        event.file = shot.file;
        script.push_back(event);
    }
    // The shots were appended after the script's events, so the sort must be stable to keep that
    // order on equal times: events at 1 and 3 with a shot at 3 give 1, 3, shot.
    std::stable_sort(script.begin(), script.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return {};
}

// Empty when the folder is there or could be made; else why not.
std::string prepareDataFolder(const std::string& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // A second error code keeps the reason from the creation attempt, which the check below would
    // otherwise overwrite. The check alone decides: an error while creating does not matter if the
    // folder is there.
    std::error_code looked;
    if (std::filesystem::is_directory(folder, looked)) return {};
    if (made) return made.message();
    return looked ? looked.message() : "not a folder";
}

int launch(const Options& once, const std::vector<ScriptEvent>& script, Monkey* monkey) {
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPath(once.assets.empty() ? "" : std::filesystem::absolute(once.assets).string());
    if (!once.data.empty()) files.setWritablePath(std::filesystem::absolute(once.data).string());
    // Reloaded after both paths are set and before the Runner exists, so whatever is looked up
    // through FileUtils from here on uses this run's folders.
    eng::UserDefault::reload();

    Runner app(once, script);
    app.driveBy(monkey);
    // A line at a time, so a real-time run piped into another program shows events as they come.
    if (once.trace) std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Declared after the app because its clock refers to it: locals are destroyed in reverse
    // order, so the output goes first and never asks a dead Runner for the time.
    RunOutput output(once.trace ? stdout : nullptr, monkey ? nullptr : stderr, [&app] { return app.time(); });
    return app.run();
}

}  // namespace

std::vector<std::string> startNotices(const Options& options) {
    if (options.monkey) return {};
    std::vector<std::string> lines;
    std::error_code ec;
    const std::filesystem::path root = options.assets.empty() ? "." : options.assets;
    // With the error code overload a folder that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(root / "gfx", ec)) {
        const std::string where = options.assets.empty()
                                      ? "no --assets folder given and no book in the current folder (no gfx/ folder)"
                                      : "no book in '" + options.assets + "' (no gfx/ folder)";
        lines.push_back(where +
                        ": every picture, sound and font will be missing. For the stand-in book: scripts/run, or "
                        "build/tiko_placeholders DIR and --assets DIR");
    }
    if (options.headless && options.inRealTime())
        lines.push_back(
            "headless without --seconds: running in real time (Ctrl-C stops it; --seconds S runs S "
            "seconds of app time as fast as the machine allows)");
    return lines;
}

int runCommandLine(const std::vector<std::string>& args) {
    auto parsed = parseOptions(args);
    if (!parsed.error.empty()) return fail(parsed.error);
    const Options& options = parsed.options;
    // Answered before the folders and the script are looked at, so help works even when those are
    // wrong; an option that does not parse still wins over it.
    if (options.help) {
        std::printf("%s", usage().c_str());
        return 0;
    }
    std::error_code ec;
    if (!options.assets.empty() && !std::filesystem::is_directory(options.assets, ec))
        return fail("asset folder '" + options.assets + "' does not exist");
    std::vector<ScriptEvent> script;
    if (std::string problem = readScript(options, script); !problem.empty()) return fail(problem);
    // Comes after the script is read, so a bad script does not leave a newly made data folder
    // behind.
    if (!options.data.empty()) {
        if (std::string why = prepareDataFolder(options.data); !why.empty())
            return fail("cannot use data folder '" + options.data + "' (" + why + ")");
    }
    for (const std::string& line : startNotices(options)) std::fprintf(stderr, "tiko: %s\n", line.c_str());

    // The script goes to each monkey launch too. Capturing it by reference is fine because
    // runMonkey calls the function before it returns.
    if (options.monkey)
        return runMonkey(options,
                         [&script](const Options& once, Monkey& monkey) { return launch(once, script, &monkey); });
    return launch(options, script, nullptr);
}

}  // namespace runner
