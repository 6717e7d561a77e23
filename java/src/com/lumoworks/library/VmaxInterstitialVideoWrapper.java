package com.lumoworks.library;

import standin.Recorder;

public final class VmaxInterstitialVideoWrapper {
    public static boolean isInterstitialVideoAvailable() { return Recorder.answerBoolean(); }
    public static void showInterstitialVideo() { Recorder.call(); }
}
