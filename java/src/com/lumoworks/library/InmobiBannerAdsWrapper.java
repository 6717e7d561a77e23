package com.lumoworks.library;

import standin.AppLibrary;

public final class InmobiBannerAdsWrapper {
    static { AppLibrary.load(); }

    static native void onBannerLoaded();
    static native void onBannerNotLoaded();
}
