/*
 * Formats the panels' score and countdown with snprintf, zero-padded.
 */
#include "games/GameTexts.h"

#include <algorithm>
#include <cstdio>

std::string scoreText(int score) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", score);
    return text;
}

std::string timerText(int seconds) {
    seconds = std::max(0, seconds);
    char text[16];
    // 95 seconds give 1 and 35: "01:35".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
