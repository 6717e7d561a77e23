package com.lumoworks.library;

import standin.Recorder;

public final class VmaxBannerWrapperNoAPI {
    public static void showBanner() { Recorder.call(); }
    public static void hideBanner() { Recorder.call(); }
    public static void changeBannerToTop() { Recorder.call(); }
    public static void changeBannerToBottom() { Recorder.call(); }
}
