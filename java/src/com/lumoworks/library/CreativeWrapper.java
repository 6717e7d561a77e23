package com.lumoworks.library;

import standin.Recorder;

public final class CreativeWrapper {
    public static void shareText(String text) { Recorder.call(text); }
}
