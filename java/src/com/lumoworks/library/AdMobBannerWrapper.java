package com.lumoworks.library;

import standin.AppLibrary;
import standin.Recorder;

public final class AdMobBannerWrapper {
    static { AppLibrary.load(); }

    public static void showBanner() { Recorder.call(); }
    public static void hideBanner() { Recorder.call(); }
    public static boolean isBannerReady() { return Recorder.answerBoolean(); }

    static native void onBannerLoaded();
    static native void onBannerNotLoaded();
}
