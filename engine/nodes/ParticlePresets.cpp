/*
 * Sets up two ready-made emitters, whose init overrides give the particle count first and then the
 * emission settings.
 */
#include "engine/nodes/ParticlePresets.h"

namespace eng {

ParticleFlower* ParticleFlower::create() { return make<ParticleFlower>(); }

bool ParticleFlower::init() {
    initWithTotalParticles(200);
    setDuration(DURATION_INFINITY);
    setLife(3);
    setLifeVar(0.5f);
    setSpeed(60);
    setSpeedVar(15);
    setTangentialAccel(20);
    setBlendAdditive(true);
    return true;
}

ParticleExplosion* ParticleExplosion::create() { return make<ParticleExplosion>(); }

bool ParticleExplosion::init() {
    initWithTotalParticles(500);
    // With a life of 2.5 and a variance of 1, the burst finishes 3.6 seconds in.
    setDuration(0.1f);
    setLife(2.5f);
    setLifeVar(1);
    setSpeed(80);
    setSpeedVar(30);
    return true;
}

}  // namespace eng
