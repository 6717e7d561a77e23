#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

TransitionScene::TransitionScene(const std::string& kind, float duration, Scene* scene)
    : _kind(kind), _duration(duration < 0 ? 0 : duration), _inScene(scene) {
    _inScene->retain();
    // The scene running when the transition is made is the one it replaces.
    _outScene = Director::getInstance()->getRunningScene();
    if (_outScene == _inScene) _outScene = nullptr;
    if (_outScene) _outScene->retain();
}

bool TransitionScene::canBringIn(const Scene* scene) {
    if (!scene) log("transition: no scene to bring in; none made");
    return scene != nullptr;
}

TransitionScene::~TransitionScene() {
    if (_outScene) _outScene->release();
    _inScene->release();
}

void TransitionScene::onEnter() {
    Node::onEnter();
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(false);
    if (_outScene) _outScene->onExitTransitionDidStart();
    _startTime = director->getTotalTime();
    Trace::emit("transition", {{"kind", _kind}, {"duration", static_cast<double>(_duration)}});
    _inScene->onEnter();
    scheduleOnce([this](float) { finish(); }, _duration, "finish");
}

float TransitionScene::getProgress() const {
    if (_startTime < 0) return 0;
    if (_duration <= 0) return 1;
    const double elapsed = Director::getInstance()->getTotalTime() - _startTime;
    return static_cast<float>(std::clamp(elapsed / _duration, 0.0, 1.0));
}

// The latest replace wins: once another scene has taken over from this transition (a
// second transition started during this one holds it as its outgoing scene), or is about
// to, the end of this one replaces nothing.
void TransitionScene::finish() {
    Director* director = Director::getInstance();
    if (director->getRunningScene() == this && !director->isReplacePending()) director->replaceScene(_inScene);
}

namespace {
void endScene(Scene* scene) {
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}
}  // namespace

// The scene shown now stays; every other scene this transition held ends here, its own
// incoming one too when a later replace won.
void TransitionScene::onExit() {
    Node::onExit();
    Director* director = Director::getInstance();
    Scene* shown = director->getRunningScene();
    if (_outScene && _outScene != shown) endScene(_outScene);
    if (_inScene != shown) {
        endScene(_inScene);
    } else if (_inScene->isRunning()) {
        _inScene->onEnterTransitionDidFinish();
    }
    director->getEventDispatcher()->setEnabled(true);
}

void TransitionScene::visit(std::vector<const Node*>& drawn) const {
    if (_outScene) _outScene->visit(drawn);
    _inScene->visit(drawn);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return canBringIn(scene) ? make<TransitionFade>(duration, scene, color) : nullptr;
}
TransitionFadeBL* TransitionFadeBL::create(float duration, Scene* scene) {
    return canBringIn(scene) ? make<TransitionFadeBL>(duration, scene) : nullptr;
}
TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* scene) {
    return canBringIn(scene) ? make<TransitionFadeTR>(duration, scene) : nullptr;
}
TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene) {
    return canBringIn(scene) ? make<TransitionFadeUp>(duration, scene) : nullptr;
}
TransitionFadeDown* TransitionFadeDown::create(float duration, Scene* scene) {
    return canBringIn(scene) ? make<TransitionFadeDown>(duration, scene) : nullptr;
}
TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    return canBringIn(scene) ? make<TransitionPageTurn>(duration, scene, backwards) : nullptr;
}

}  // namespace eng
