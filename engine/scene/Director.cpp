/*
 * Holds one reference to the running scene and one to the pending scene, and carries them through
 * enter, exit and cleanup. replaceScene only parks a scene; stepFrame swaps it in before that
 * frame's actions and timers run. Scenes replaced while still pending wait in a list until the
 * switch. end and reset both leave through dropScenes.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace eng {

namespace {
bool isGiven(const Scene* scene, const char* call) {
    if (!scene) log("%s: no scene given; nothing changes", call);
    return scene != nullptr;
}
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released at exit still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : GLView::getDefaultFrameSize(); }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2(); }

void Director::setAnimationInterval(double seconds) {
    // Zero, negative and NaN values fail this test and leave the previous interval in force.
    if (seconds > 0) _interval = seconds;
}

void Director::runWithScene(Scene* scene) {
    if (!isGiven(scene, __func__)) return;
    if (_runningScene || _nextScene) {
        log("runWithScene: a scene already runs; replacing it");
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!isGiven(scene, __func__)) return;
    // This reference travels with the pointer and is released by setNextScene, dropScenes or
    // endPassedOverScenes.
    scene->retain();
    if (_nextScene) _passedOver.push_back(_nextScene);
    _nextScene = scene;
}

// Whatever of them did not enter with the switch never ran: nothing else would end it,
// and its nodes' waiting actions would keep it for the rest of the run.
void Director::endPassedOverScenes() {
    std::vector<Scene*> scenes;
    // A replaceScene call made from a cleanup appends to the emptied member, not to the vector
    // being looped over.
    scenes.swap(_passedOver);
    auto endIfNeverRan = [](Scene* scene) {
        if (!scene->isRunning()) scene->cleanup();
    };
    for (Scene* scene : scenes) {
        endIfNeverRan(scene);
        if (auto* transition = dynamic_cast<TransitionScene*>(scene)) endIfNeverRan(transition->getInScene());
    }
    // Released only after the whole loop, since a scene may be listed twice or be the incoming
    // scene of a listed transition.
    for (Scene* scene : scenes) scene->release();
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    // Cleared before any scene callback runs, so a replaceScene made from onEnter or onExit stays
    // pending for the next frame.
    _nextScene = nullptr;
    Scene* old = _runningScene;
    const bool oldIsTransition = dynamic_cast<TransitionScene*>(old) != nullptr;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
    // Set before the old scene exits: TransitionScene::onExit compares its scenes with the running
    // one to decide which to end.
    _runningScene = next;
    if (old) {
        // A transition takes over the outgoing scene and ends it itself.
        if (!nextIsTransition) {
            old->onExitTransitionDidStart();
            old->onExit();
            old->cleanup();
        }
        old->release();
    }
    // A finished transition has already entered its incoming scene, so entering it again here is
    // skipped; a different scene that cut in is not running yet and enters normally.
    if (!oldIsTransition || !next->isRunning()) {
        next->onEnter();
        if (!nextIsTransition) next->onEnterTransitionDidFinish();
    }
    endPassedOverScenes();
}

void Director::end() {
    _ended = true;
    dropScenes();
}

void Director::dropScenes() {
    if (_nextScene) {
        _passedOver.push_back(_nextScene);
        _nextScene = nullptr;
    }
    endPassedOverScenes();
    if (_runningScene) {
        Scene* old = _runningScene;
        // With no running scene, an exiting transition finds neither of its scenes shown and ends
        // both.
        _runningScene = nullptr;
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
        old->release();
    }
}

bool Director::mainLoop() {
    if (!_animating || _ended) return false;
    stepFrame(static_cast<float>(_interval));
    return true;
}

void Director::stepFrame(float dt) {
    if (_nextScene) setNextScene();
    _scheduler->beginFrame();
    _actionManager->update(dt);
    _scheduler->update(dt);
    AutoreleasePool::drain();
    // Advanced last, so callbacks see the time at the frame's start. A 0.5 s transition entering
    // at time 0 with dt 0.1 reads progress 0.2 after this line.
    _time += dt;
}

void Director::reset() {
    dropScenes();
    _actionManager->clear();
    _scheduler->clear();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    AutoreleasePool::drain();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    setOpenGLView(nullptr);
    // These values repeat the member initialisers in the header and must change with them.
    _animating = true;
    _ended = false;
    _depthTest = false;
    _displayStats = false;
    _interval = 1.0 / 60;
    _time = 0;
}

}  // namespace eng
