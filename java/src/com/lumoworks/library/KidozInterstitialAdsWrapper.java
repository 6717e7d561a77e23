package com.lumoworks.library;

import standin.AppLibrary;
import standin.Recorder;

public final class KidozInterstitialAdsWrapper {
    static { AppLibrary.load(); }

    public static boolean isInterstitialReady() { return Recorder.answerBoolean(); }

    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}
