#pragma once
// The built-in effects: their settings are starting points that screens adjust.
#include "engine/nodes/ParticleSystem.h"

namespace eng {

// A steady bloom of petals spiralling out from the centre, for ever.
class ParticleFlower : public ParticleSystemQuad {
public:
    static ParticleFlower* create();
    bool init() override;
};

// One short burst flying out in every direction.
class ParticleExplosion : public ParticleSystemQuad {
public:
    static ParticleExplosion* create();
    bool init() override;
};

}  // namespace eng
