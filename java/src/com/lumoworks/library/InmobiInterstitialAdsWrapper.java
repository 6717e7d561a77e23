package com.lumoworks.library;

import standin.AppLibrary;

public final class InmobiInterstitialAdsWrapper {
    static { AppLibrary.load(); }

    static native void onInterstitialShown();
    static native void onInterstitialDismissed();
}
