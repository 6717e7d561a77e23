package com.lumoworks.library;

import standin.AppLibrary;
import standin.Recorder;

public final class VmaxInterstitialWrapper {
    static { AppLibrary.load(); }

    public static void showInterstitial() { Recorder.call(); }
    public static void showInterstitialMust() { Recorder.call(); }
    public static boolean isInterstitialReady() { return Recorder.answerBoolean(); }

    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}
