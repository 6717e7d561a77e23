package com.lumoworks.library;

import standin.Recorder;

public final class FacebookWrapper {
    public static void login() { Recorder.call(); }
}
