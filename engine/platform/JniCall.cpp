/*
 * Appends text in double quotes, putting a backslash before each quote or backslash.
 */
#include "engine/platform/JniCall.h"

namespace eng::jni {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace eng::jni
