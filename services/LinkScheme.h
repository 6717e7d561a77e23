#pragma once
// Which kind of link an address is, by its scheme: the one check behind every link the
// app hands on or lets a page load.
#include <span>
#include <string>
#include <string_view>

// True when the address starts with a scheme (letters up to the first ':', lower or upper
// case) and it is one of these (lower case).
bool hasSchemeIn(const std::string& url, std::span<const std::string_view> schemes);
