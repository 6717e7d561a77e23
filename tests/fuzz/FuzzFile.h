#pragma once
// The fuzzers' input written to a file of this process's own, for readers that take a path.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string writeFuzzInput(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = "/tmp/tiko-fuzz-" + std::to_string(getpid()) + "-" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}
