package com.lumoworks.melodrin;

import standin.Recorder;

public final class AppActivity {
    public static void clearAllNotification() { Recorder.call(); }
    public static void updateNotification(int id, String title, String message) { Recorder.call(id, title, message); }
}
