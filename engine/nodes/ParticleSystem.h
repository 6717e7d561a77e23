#pragma once
// A particle emitter. Headless, no particle is simulated: the system keeps its settings
// and its clock. It emits for its duration (-1: for ever) and has finished once the last
// particle it could have emitted has lived out its longest life (life + life variance).
// With auto-remove on, it then takes itself off its parent. Nothing here draws random
// numbers; a drawing backend takes them from the shared engine.
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1;

    bool init() override { return initWithTotalParticles(0); }
    bool initWithTotalParticles(unsigned count);

    void setTotalParticles(unsigned count) { _totalParticles = count; }
    unsigned getTotalParticles() const { return _totalParticles; }
    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    void setLife(float seconds) { _life = seconds; }
    float getLife() const { return _life; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float speed) { _speedVar = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    float getTangentialAccel() const { return _tangentialAccel; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpin() const { return _startSpin; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setPosVar(const Vec2& variance) { _posVar = variance; }
    const Vec2& getPosVar() const { return _posVar; }
    void setBlendAdditive(bool additive) { _blendAdditive = additive; }
    bool isBlendAdditive() const { return _blendAdditive; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    void setTexture(Texture2D* texture);
    // Particles draw only this rectangle (top-left origin) of the texture.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getTextureRect() const { return _textureRect; }

    // Emitting: started and its duration not yet over.
    bool isActive() const;
    bool isFinished() const;
    double getElapsed() const { return _elapsed; }

    void onEnter() override;
    void update(float dt) override;

private:
    unsigned _totalParticles = 0;
    float _duration = DURATION_INFINITY;
    float _life = 0, _lifeVar = 0;
    float _speed = 0, _speedVar = 0;
    float _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _startSpin = 0, _startSpinVar = 0;
    Vec2 _posVar;
    bool _blendAdditive = false;
    bool _autoRemoveOnFinish = false;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    double _elapsed = 0;  // double: sixty steps of 1/60 must add up to one second
};

// The system that draws each particle as a textured square.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(unsigned totalParticles);
};

}  // namespace eng
