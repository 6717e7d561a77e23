#pragma once
// The functions the app library exports with C linkage, read from the built library's
// dynamic symbol table (binutils' nm), so a test can hold the exports to its own table.
#include <dlfcn.h>

#include <cstdio>
#include <set>
#include <string>

namespace bridge_test {

inline std::set<std::string> exportedCFunctions() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&exportedCFunctions), &info)) return {};
    // This header is compiled into the tests; the app library is the one that holds JNI_OnLoad.
    void* onLoad = dlsym(RTLD_DEFAULT, "JNI_OnLoad");
    if (!onLoad || !dladdr(onLoad, &info)) return {};
    const std::string command = std::string("nm -D --defined-only '") + info.dli_fname + "'";
    std::set<std::string> names;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) {
            char address[64], type[8], name[400];
            if (std::sscanf(line, "%63s %7s %399s", address, type, name) != 3) continue;
            const std::string symbol = name;
            if (std::string(type) == "T" && !symbol.starts_with("_Z")) names.insert(symbol);
        }
        pclose(pipe);
    }
    return names;
}

}  // namespace bridge_test
