package com.lumoworks.library;

import standin.AppLibrary;
import standin.Recorder;

public final class KidozBannerWrapper {
    static { AppLibrary.load(); }

    public static void hideBanner() { Recorder.call(); }
    public static boolean isBannerReady() { return Recorder.answerBoolean(); }

    static native void onBannerLoaded();
    static native void onBannerNotLoaded();
}
