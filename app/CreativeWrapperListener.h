#pragma once
// The Java layer's app events: pause, resume and a finished copy to shared storage.
// They run at once on the thread that delivers them.
#include <string>

class CreativeWrapperListener {
public:
    CreativeWrapperListener() = delete;

    // Stops the frame loop, pauses the effects, and the music when it plays.
    static void onAppPaused();
    // Starts the frame loop and resumes effects and music, whatever the switches say.
    static void onAppResumed();
    // Shows the Java layer's message exactly as received.
    static void onCopyFileToSDSuccess(std::string message);
};
