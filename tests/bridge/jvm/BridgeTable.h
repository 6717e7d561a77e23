#pragma once
// The 55 bridge functions as the app's Java layer expects them: exported name, class
// path, method, signature and result kind, copied from the interface description (not
// from the code), with a call of each function on sample arguments.
#include <functional>
#include <string>
#include <vector>

namespace bridge_test {

enum class ResultKind { None, Bool, Int, Double, Text };

struct BridgeRow {
    const char* exported;
    const char* classPath;
    const char* method;
    const char* signature;
    ResultKind result;
    // The Java arguments the sample call passes, as the stand-ins record them.
    const char* javaArgs;
    // Calls the function with the sample arguments; the result printed ("" for none).
    std::function<std::string()> call;
};

const std::vector<BridgeRow>& bridgeRows();

// What a missing method gives, printed as a call's result.
std::string printedDefault(ResultKind kind);

}  // namespace bridge_test
