#pragma once
// The reading modes the menu picks and the story pages follow, and the story pages'
// button offset. Data only; the values start fresh every run.

class CustomVar {
public:
    CustomVar() = delete;

    // Automatic reading: pages ignore taps on pictures, loop their animations and turn
    // the page when the narration ends.
    static bool autoPlay;
    // The narration lines are voiced and highlighted.
    static bool playVoice;
    // The narration text panel is shown.
    static bool showNaration;
    // Added to the base height of the story pages' Prev and Next buttons; start-up sets 0.
    static float dyNextPrev;
    // Story pages, one preview each in the menu's page chooser.
    static int numScene;
};
