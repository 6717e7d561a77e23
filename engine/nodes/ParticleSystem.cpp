/*
 * Runs an emitter's clock: entering the scene schedules update, which adds each step to the
 * elapsed time that isActive and isFinished compare with the settings.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace eng {

bool ParticleSystem::initWithTotalParticles(unsigned count) {
    _totalParticles = count;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    setTextureWithRect(texture, texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    _texture = texture;
    _textureRect = rect;
}

// The epsilon ends emission on time even when summed steps fall a hair short of the duration.
bool ParticleSystem::isActive() const { return _duration < 0 || _elapsed < _duration - kActionTimeEpsilon; }

bool ParticleSystem::isFinished() const {
    if (isActive()) return false;
    // A negative sum of life and variance counts as zero, so the finish cannot come before
    // emission ends. An endless system returned above and never finishes.
    return _elapsed >= _duration + std::max(0.0f, _life + _lifeVar) - kActionTimeEpsilon;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    _elapsed += dt;
    // Last: removal may free this system.
    if (_autoRemoveOnFinish && isFinished()) removeFromParent();
}

ParticleSystemQuad* ParticleSystemQuad::create() { return create(0); }

ParticleSystemQuad* ParticleSystemQuad::create(unsigned totalParticles) {
    ParticleSystemQuad* system = make<ParticleSystemQuad>();
    system->initWithTotalParticles(totalParticles);
    return system;
}

}  // namespace eng
