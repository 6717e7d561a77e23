package com.lumoworks.library;

import standin.Recorder;

public final class FirebaseWrapper {
    public static void logScreen(String name) { Recorder.call(name); }
    public static void logEvent(String action, String label) { Recorder.call(action, label); }
    public static void logCustom(String name) { Recorder.call(name); }
    public static void addToBundle(String key, String value) { Recorder.call(key, value); }
    public static void addToBundle(String key, int value) { Recorder.call(key, value); }
}
