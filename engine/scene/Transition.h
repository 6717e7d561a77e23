#pragma once
// A scene that hands over from the running scene to the next. Touch and key input is off
// for its whole length; both scenes keep running until it ends; then the outgoing scene
// exits and is cleaned up (its actions, timers and listeners gone) before it is released.
// The kinds differ in how a drawing backend shows them; headless, only in name and length.
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    void onEnter() override;
    void onExit() override;
    void visit(std::vector<const Node*>& drawn) const override;

    float getDuration() const { return _duration; }
    const std::string& getKind() const { return _kind; }
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    // From 0 when it enters to 1 at its end, for drawing.
    float getProgress() const;

protected:
    TransitionScene(const std::string& kind, float duration, Scene* scene);
    // Every kind's create makes its transition only when there is a scene to bring in;
    // without one this logs a line and the create gives null.
    static bool canBringIn(const Scene* scene);

private:
    void finish();

    std::string _kind;
    float _duration;
    Scene* _inScene;
    Scene* _outScene = nullptr;
    double _startTime = -1;  // director time when it entered
};

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    // The colour the screen fades through.
    const Color3B& getColor() const { return _color; }

private:
    friend class Making;
    TransitionFade(float duration, Scene* scene, const Color3B& color)
        : TransitionScene("fade", duration, scene), _color(color) {}
    Color3B _color;
};

// Tiles fading toward the bottom left, the top right, upward and downward.
class TransitionFadeBL : public TransitionScene {
public:
    static TransitionFadeBL* create(float duration, Scene* scene);

private:
    friend class Making;
    TransitionFadeBL(float duration, Scene* scene) : TransitionScene("fade_bl", duration, scene) {}
};

class TransitionFadeTR : public TransitionScene {
public:
    static TransitionFadeTR* create(float duration, Scene* scene);

private:
    friend class Making;
    TransitionFadeTR(float duration, Scene* scene) : TransitionScene("fade_tr", duration, scene) {}
};

class TransitionFadeUp : public TransitionScene {
public:
    static TransitionFadeUp* create(float duration, Scene* scene);

private:
    friend class Making;
    TransitionFadeUp(float duration, Scene* scene) : TransitionScene("fade_up", duration, scene) {}
};

class TransitionFadeDown : public TransitionScene {
public:
    static TransitionFadeDown* create(float duration, Scene* scene);

private:
    friend class Making;
    TransitionFadeDown(float duration, Scene* scene) : TransitionScene("fade_down", duration, scene) {}
};

class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    bool isBackwards() const { return _backwards; }

private:
    friend class Making;
    TransitionPageTurn(float duration, Scene* scene, bool backwards)
        : TransitionScene(backwards ? "page_turn_back" : "page_turn", duration, scene), _backwards(backwards) {}
    bool _backwards;
};

}  // namespace eng
