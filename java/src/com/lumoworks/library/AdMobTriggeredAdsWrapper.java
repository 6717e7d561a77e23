package com.lumoworks.library;

import standin.Recorder;

public final class AdMobTriggeredAdsWrapper {
    public static boolean isTriggeredAdsReady() { return Recorder.answerBoolean(); }
    public static void showTriggeredAds() { Recorder.call(); }
}
