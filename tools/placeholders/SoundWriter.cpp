#include "tools/placeholders/SoundWriter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace placeholders {
namespace {

// espeak-ng's own pace, in words a minute.
constexpr int kWordsPerMinute = 175;
// A spoken line ends at least this long before the screen moves on.
constexpr double kEndBeforeSlot = 0.2;

uint32_t littleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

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

bool say(const std::string& wav, const std::string& line, int wordsPerMinute) {
    return run({"espeak-ng", "-v", "id", "-s", std::to_string(wordsPerMinute), "-w", wav, "--", line});
}

// The line at the voice's own pace, faster in proportion where it would not end a little
// before its slot does (a few tries: the pauses do not shrink as the words do), then
// brought up to full loudness so it stands over the music.
bool speak(const std::string& file, const std::string& line, double slot) {
    const std::string wav = file + ".wav";
    int pace = kWordsPerMinute;
    bool ok = say(wav, line, pace);
    const double room = slot - kEndBeforeSlot;
    for (int tries = 0; ok && slot > 0 && tries < 4; ++tries) {
        const double seconds = wavSeconds(wav);
        if (seconds <= room) break;
        pace = static_cast<int>(std::ceil(pace * seconds / room)) + 2;
        ok = say(wav, line, pace);
    }
    ok = ok && run({"sox", wav, file, "norm", "-1"});
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    return ok;
}

// Four soft notes up from a root of the name's own, played through once; looped by the
// player, quietly under the voice.
bool loop(const std::string& file, const std::string& name) {
    const int root = 196 + static_cast<int>(hashOf(name) % 8) * 22;
    std::vector<std::string> args{"sox", "-n", "-r", "22050", "-c", "1", file};
    for (double ratio : {1.0, 1.25, 1.5, 1.25}) {
        if (args.size() > 7) args.push_back(":");
        args.insert(args.end(), {"synth", "0.35", "sine", std::to_string(static_cast<int>(root * ratio)), "fade", "q",
                                 "0.05", "0.35", "0.2", "vol", "0.03"});
    }
    return run(args);
}

// A short blip, lower than the voice.
bool tone(const std::string& file, const std::string& name) {
    const int pitch = 262 + static_cast<int>(hashOf(name) % 20) * 20;
    return run({"sox", "-n", "-r", "22050", "-c", "1", file, "synth", "0.12", "sine", std::to_string(pitch), "fade",
                "q", "0.01", "0.12", "0.08", "vol", "0.12"});
}

}  // namespace

bool writeSound(const std::string& file, const std::string& name, const Book* book, std::string* error) {
    if (book) {
        std::string line = book->lineOf ? book->lineOf(name) : std::string();
        if (line.empty()) line = phraseOf(name);
        const double slot = book->slotOf ? book->slotOf(name) : 0;
        const bool made = !line.empty() ? speak(file, line, slot) : isMusic(name) ? loop(file, name) : tone(file, name);
        if (made) return true;
    }
    if (std::ofstream(file, std::ios::binary | std::ios::trunc)) return true;
    if (error) *error = "cannot write " + file;
    return false;
}

double wavSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::string(reinterpret_cast<char*>(header), 4) != "RIFF")
        return 0;
    uint32_t bytesPerSecond = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        uint32_t size = littleEndian(chunk + 4, 4);
        if (id == "fmt ") {
            unsigned char format[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(format), 16)) return 0;
            bytesPerSecond = littleEndian(format + 8, 4);
            size -= 16;
        } else if (id == "data") {
            // A writer that streams leaves the size open: the rest of the file is the data.
            const auto here = in.tellg();
            in.seekg(0, std::ios::end);
            const auto rest = static_cast<uint64_t>(in.tellg() - here);
            const uint64_t bytes = size == 0 || size == 0xFFFFFFFFu ? rest : std::min<uint64_t>(size, rest);
            return bytesPerSecond ? static_cast<double>(bytes) / bytesPerSecond : 0;
        }
        in.seekg(size + (size & 1), std::ios::cur);
    }
    return 0;
}

}  // namespace placeholders
