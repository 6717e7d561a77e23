#pragma once
// Runs the frame loop: one frame switches to a scene handed over in the previous frame,
// steps actions and timers, and drains the autorelease pool. Time is whatever the caller
// steps: the platform's clock on a device, virtual time in tests and headless runs.
#include <atomic>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    // runWithScene and replaceScene log a null scene in one line and change nothing.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; the latest call wins. A scene handed
    // over and replaced before it ran is cleaned up at the switch and released with its
    // actions.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    bool isReplacePending() const { return _nextScene != nullptr; }
    // Ends the app: the running scene exits; the platform stops the loop.
    void end();
    bool isEnded() const { return _ended; }

    // Safe from any thread (the Java layer pauses from its own).
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _interval; }
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }
    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }

    GLView* getOpenGLView() const { return _view; }
    void setOpenGLView(GLView* view);
    // The design resolution after its policy; the default frame size before there is a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // One frame of the animation interval; nothing happens while the loop is stopped.
    // Returns whether a frame ran.
    bool mainLoop();
    void stepFrame(float dt);
    double getTotalTime() const { return _time; }

    // Back to a fresh engine: no scenes, actions, timers, listeners or view (tests, runner).
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    void endPassedOverScenes();
    void dropScenes();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*> _passedOver;  // handed over, then replaced in the same frame; held
    GLView* _view = nullptr;
    std::atomic<bool> _animating{true};
    bool _ended = false;
    bool _depthTest = false;
    bool _displayStats = false;
    double _interval = 1.0 / 60;
    double _time = 0;
};

}  // namespace eng
