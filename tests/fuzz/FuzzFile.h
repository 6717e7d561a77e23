#pragma once
// What the file-based fuzzers share: the input written to a file of this process's own,
// for readers that take a path, and a log that forgets each input's lines.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

// Memory-backed where the machine has it: on a disk, writing and truncating the file each
// input costs more than reading it.
inline std::string fuzzScratchPath(const std::string& name) {
    static const std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/tiko-fuzz-" + std::to_string(getpid()) + "-" + name;
}

inline void writeFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

inline std::string writeFuzzInput(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = fuzzScratchPath(name);
    writeFuzzFile(path, data, size);
    return path;
}

// A line kept in the log is memory an input did not give back, and libFuzzer answers that
// with a full leak scan of the heap after the input: that scan, not the reader, was most
// of each run's time. The log's own cap still bounds a long run without this.
struct ForgetInputLog {
    ~ForgetInputLog() { eng::Log::clear(); }
};
