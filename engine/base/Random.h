#pragma once
// The one Mersenne Twister the app draws from. Seeded from a random device on first
// use; tests seed it through seedRandom.
#include <cstdint>
#include <random>

namespace eng {

std::mt19937& randomEngine();
void seedRandom(uint32_t seed);

}  // namespace eng
