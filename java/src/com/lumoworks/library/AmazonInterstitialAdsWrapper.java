package com.lumoworks.library;

import standin.AppLibrary;

public final class AmazonInterstitialAdsWrapper {
    static { AppLibrary.load(); }

    static native void onAmazonInterstitialShown();
    static native void onAmazonInterstitialDismissed();
}
