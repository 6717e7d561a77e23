#include "services/LinkScheme.h"

#include <algorithm>
#include <cctype>

namespace {

// The scheme in front of the first ':', lower case; empty when there is none or it is not
// a scheme ("javascript", "https", "").
std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return scheme;
}

}  // namespace

bool hasSchemeIn(const std::string& url, std::span<const std::string_view> schemes) {
    const std::string scheme = schemeOf(url);
    return !scheme.empty() && std::ranges::find(schemes, scheme) != schemes.end();
}
