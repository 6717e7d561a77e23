#include "tools/placeholders/SoundWriter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace placeholders {
namespace {

// Runs the program with these arguments, no shell in between; true when it exits with 0.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Background music by its name: the menu's theme, the games' themes, a page's "BS" track,
// the ending's song.
bool isMusic(const std::string& name) {
    const std::string base = std::filesystem::path(name).filename().string();
    return base.starts_with("theme") || base.starts_with("gameplay") || base.starts_with("BS") || base == "tamat";
}

unsigned hashOf(const std::string& text) {
    unsigned h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

bool speak(const std::string& file, const std::string& line) {
    const std::string wav = file + ".wav";
    const bool ok = run({"espeak-ng", "-v", "id", "-w", wav, "--", line}) && run({"sox", wav, file});
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    return ok;
}

// Four notes up from a root of the name's own, played through once; looped by the player.
bool loop(const std::string& file, const std::string& name) {
    const int root = 196 + static_cast<int>(hashOf(name) % 8) * 22;
    std::vector<std::string> args{"sox", "-n", "-r", "22050", "-c", "1", file};
    for (double ratio : {1.0, 1.25, 1.5, 1.25}) {
        if (args.size() > 7) args.push_back(":");
        for (const char* word : {"synth", "0.35", "pluck"}) args.push_back(word);
        args.push_back(std::to_string(static_cast<int>(root * ratio)));
        args.insert(args.end(), {"vol", "0.4"});
    }
    return run(args);
}

bool tone(const std::string& file, const std::string& name) {
    const int pitch = 330 + static_cast<int>(hashOf(name) % 24) * 40;
    return run({"sox", "-n", "-r", "22050", "-c", "1", file, "synth", "0.2", "sine", std::to_string(pitch), "fade",
                "0", "0.2", "0.05", "vol", "0.5"});
}

}  // namespace

bool writeSound(const std::string& file, const std::string& name, const Book* book, std::string* error) {
    if (book) {
        const std::string line = book->lineOf ? book->lineOf(name) : std::string();
        const bool made = !line.empty() ? speak(file, line) : isMusic(name) ? loop(file, name) : tone(file, name);
        if (made) return true;
    }
    if (std::ofstream(file, std::ios::binary | std::ios::trunc)) return true;
    if (error) *error = "cannot write " + file;
    return false;
}

}  // namespace placeholders
