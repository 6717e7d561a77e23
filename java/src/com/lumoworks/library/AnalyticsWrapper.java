package com.lumoworks.library;

import standin.Recorder;

public final class AnalyticsWrapper {
    public static void logScreen(String name) { Recorder.call(name); }
    public static void logEvent(String action, String label) { Recorder.call(action, label); }
}
