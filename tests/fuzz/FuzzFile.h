#pragma once
// What the file-based fuzzers share: the input written to a file of this process's own,
// for readers that take a path, and a log that forgets each input's lines.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"

// One folder for this process's scratch files, removed when the fuzzer ends; memory-backed
// where the machine has it: on a disk, writing and truncating a file each input costs more
// than reading it.
inline std::filesystem::path fuzzScratchPath(const std::string& name) {
    struct Folder {
        std::filesystem::path path;
        Folder()
            : path(std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tiko-fuzz-" +
                   std::to_string(getpid())) {
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path / name;
}

inline void writeFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

inline std::string writeFuzzInput(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = fuzzScratchPath(name).string();
    writeFuzzFile(path, data, size);
    return path;
}

// A line kept in the log is memory an input did not give back, and libFuzzer answers that
// with a full leak scan of the heap after the input: that scan, not the reader, was most
// of each run's time. The log's own cap still bounds a long run without this.
struct ForgetInputLog {
    ~ForgetInputLog() { eng::Log::clear(); }
};
