package com.lumoworks.wrapper;

import standin.AppLibrary;
import standin.Recorder;

public final class CreativeWrapper {
    static { AppLibrary.load(); }

    public static boolean hasInternetAccess() { return Recorder.answerBoolean(); }
    public static String getUUID() { return Recorder.answerText(); }
    public static String getCountry() { return Recorder.answerText(); }
    public static void showToast(String text, int duration) { Recorder.call(text, duration); }
    public static void showMore() { Recorder.call(); }
    public static void showMail() { Recorder.call(); }
    public static boolean isAppInstalled(String packageName) { return Recorder.answerBoolean(packageName); }
    public static void openOtherApp(String packageName) { Recorder.call(packageName); }
    public static String getStringFromURL(String url) { return Recorder.answerText(url); }
    public static String getPackageName() { return Recorder.answerText(); }
    public static void showLoadingDialog(String title, String message) { Recorder.call(title, message); }
    public static void hideLoadingDialog() { Recorder.call(); }
    public static boolean isTablet() { return Recorder.answerBoolean(); }
    public static int getVersionSDK() { return Recorder.answerInt(); }
    public static float getAvailableMemory() { return Recorder.answerFloat(); }
    public static int getDeviceCapabilityCode() { return Recorder.answerInt(); }
    public static void showDialogUpdate(boolean force) { Recorder.call(force); }
    public static void copyFileToSD(String path, String name) { Recorder.call(path, name); }
    public static void exit() { Recorder.call(); }
    public static void showRate() { Recorder.call(); }
    public static void shareText(String text) { Recorder.call(text); }
    public static float getSoundDuration(String file) { return Recorder.answerFloat(file); }

    static native void onAppPaused();
    static native void onAppResumed();
    static native void onCopyFileToSDSuccess(String message);
}
