#pragma once
// The texts of the games' panels.
#include <string>

// At least four digits: "0000", "0020", "0110", "1230".
std::string scoreText(int score);
// Minutes and seconds left, two digits each: "01:30", "00:09"; below zero "00:00".
std::string timerText(int seconds);
