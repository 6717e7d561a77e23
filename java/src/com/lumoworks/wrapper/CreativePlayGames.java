package com.lumoworks.wrapper;

import standin.Recorder;

public final class CreativePlayGames {
    public static boolean getSignedInGPGS() { return Recorder.answerBoolean(); }
    public static void getLeaderboardGPGS() { Recorder.call(); }
    public static void submitScoreGPGS(int score, String leaderboard) { Recorder.call(score, leaderboard); }
    public static String getPlayerNameGPGS() { return Recorder.answerText(); }
    public static boolean isScoreLoaded(String leaderboard) { return Recorder.answerBoolean(leaderboard); }
    public static int getScore(String leaderboard) { return Recorder.answerInt(leaderboard); }
}
