package com.lumoworks.library;

import standin.Recorder;

public final class AdMobRewardedVideoWrapper {
    public static boolean isRewardedVideoLoaded() { return Recorder.answerBoolean(); }
    public static void showRewardedVideo() { Recorder.call(); }
}
