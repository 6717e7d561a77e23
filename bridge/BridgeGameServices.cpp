/*
 * Passes sign-in, leaderboard and score requests to the Java class kPlayGames, holding no score or
 * player state itself.
 */
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::jni::callStatic;
namespace jc = java_classes;

bool isGPGSignedIn() { return callStatic<bool>(jc::kPlayGames, "getSignedInGPGS"); }
void GPGOpenLeaderboard() { callStatic<void>(jc::kPlayGames, "getLeaderboardGPGS"); }
void GPGSubmitScore(int score, const char* leaderboard) {
    callStatic<void>(jc::kPlayGames, "submitScoreGPGS", score, leaderboard);
}
std::string GPGGetPlayerName() { return callStatic<std::string>(jc::kPlayGames, "getPlayerNameGPGS"); }
bool GPGIsScoreLoaded(const char* leaderboard) {
    return callStatic<bool>(jc::kPlayGames, "isScoreLoaded", leaderboard);
}
// A result of 0 can be a real score or a failed call; GPGIsScoreLoaded asks about the same
// leaderboard separately.
int GPGGetScore(const char* leaderboard) { return callStatic<int>(jc::kPlayGames, "getScore", leaderboard); }
