package com.salvoria.quadrafolk;

import standin.Recorder;

public final class AppActivity {
    public static void share() { Recorder.call(); }
}
