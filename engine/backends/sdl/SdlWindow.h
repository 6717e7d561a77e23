#pragma once
// A desktop window showing the running scene: the mouse is a finger, Escape and Backspace
// are the back key, a resized window is laid out as one started at its size would be,
// minimising it sends the app to the background and restoring it brings it back, and
// closing the window ends the app. Its backends make the platform a desktop's: views made
// are windows, message boxes show in the window and links for the system browser open in
// the desktop's; whoever opened it installs them (installBackends) and puts the headless
// ones back before it closes.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/DesktopBrowser.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/WindowMessageBoxes.h"
#include "engine/platform/Backends.h"

namespace eng {

class SdlWindow {
public:
    // Hidden until shown; empty when there is no display (the reason in *why).
    static std::unique_ptr<SdlWindow> open(int width, int height, std::string* why);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Its renderer, message boxes and system browser, windowed; the sound and the web views
    // are not the window's.
    Backends backends() const;
    void show(const std::string& title);
    // Hands the window's input to the engine; a closed window ends the director.
    void pollEvents();
    // Draws the running scene, a message box over it, and shows it.
    void present();
    // What the window shows now, as PNG; false when the file cannot be written.
    bool savePng(const std::string& path);

private:
    // Who the mouse's finger went down on.
    enum class Finger { Up, OnScene, OnMessageBox };

    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void touch(const SDL_Event& event);
    void backKey(const SDL_Event& event);
    void resized(int width, int height);
    // Once each: a window minimised twice is sent to the background once.
    void minimised(bool minimised);
    Size size() const;
    void draw();

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::shared_ptr<SdlRenderer> _drawing;
    std::shared_ptr<WindowMessageBoxes> _messageBoxes = std::make_shared<WindowMessageBoxes>();
    std::shared_ptr<DesktopBrowser> _browser = std::make_shared<DesktopBrowser>();
    Finger _finger = Finger::Up;
    // A back key pressed to close a message box: its release is the box's too.
    bool _backClosedABox = false;
    bool _inBackground = false;
};

}  // namespace eng
