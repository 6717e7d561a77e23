package com.lumoworks.library;

import standin.AppLibrary;
import standin.Recorder;

public final class AdMobInterstitialAdsWrapper {
    static { AppLibrary.load(); }

    public static void showInterstitialAds() { Recorder.call(); }
    public static boolean isInterstitialReady() { return Recorder.answerBoolean(); }

    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}
