package com.lumoworks.library;

import standin.AppLibrary;
import standin.Recorder;

public final class ChartboostWrapper {
    static { AppLibrary.load(); }

    public static void showCrossInterstitial() { Recorder.call(); }
    public static void showInterstitialID() { Recorder.call(); }
    public static void showInterstitialEN() { Recorder.call(); }

    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}
