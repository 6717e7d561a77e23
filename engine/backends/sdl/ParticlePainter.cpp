// Particles are worked out from the system's clock alone: particle k leaves at k / rate
// with settings drawn from a hash of k, so a frame can be drawn at any moment and drawing
// takes nothing from the app's shared random numbers (a window run plays out as a headless one).
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/backends/sdl/NodePainter.h"
#include "engine/nodes/ParticleSystem.h"

namespace eng {
namespace {

// A number in [-1, 1] for (particle, which setting).
float spread(uint32_t particle, uint32_t which) {
    // Unsigned arithmetic wraps, so the result is the same on every run. The + 1 keeps setting 0
    // from dropping out of the mix.
    uint32_t x = particle * 0x9E3779B9u ^ (which + 1) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // 0 becomes -1 and the largest uint32_t becomes 1.
    return static_cast<float>(x) / 2147483647.5f - 1.0f;
}

}  // namespace

void NodePainter::paintParticles(const ParticleSystem& system, const AffineTransform& toPixels) {
    SDL_Texture* picture = _textures.texture(system.getTexture());
    // spread stays within [-1, 1], so no particle lives longer than this.
    const float longest = system.getLife() + std::fabs(system.getLifeVar());
    if (!picture || system.getTotalParticles() == 0 || longest <= 0) return;
    // Spreads one full set over the mean life: 100 particles living 2 s leave at 50 a second. The
    // floor of 0.01 keeps a zero life from dividing by zero.
    const double rate = system.getTotalParticles() / std::max(0.01f, system.getLife());
    const double now = system.getElapsed();
    double emissionEnd = now;
    // A negative duration emits without end. Otherwise particles stop leaving at the duration,
    // while those already out live on.
    if (system.getDuration() >= 0) emissionEnd = std::min(emissionEnd, double(system.getDuration()));

    const Texture2D& texture = *system.getTexture();
    Rect frame = system.getTextureRect();
    // An empty rectangle stands for the whole texture.
    if (frame.size.width <= 0 || frame.size.height <= 0) frame = Rect(Vec2(), texture.getContentSize());
    const UvRect uv{frame.getMinX() / texture.getPixelsWide(), frame.getMinY() / texture.getPixelsHigh(),
                    frame.getMaxX() / texture.getPixelsWide(), frame.getMaxY() / texture.getPixelsHigh()};
    const Vec2 origin = system.getAnchorPointInPoints();
    const SDL_Color base = tintOf(system.getDisplayedColor(), system.getDisplayedOpacity());

    // Only particles that may still be alive are visited: at 10 s, with a longest life of 3 s and
    // 50 a second, k runs from 350 up to 499.
    const auto first = static_cast<uint32_t>(std::max(0.0, std::floor((now - longest) * rate)));
    const auto last = static_cast<uint32_t>(std::max(0.0, std::ceil(emissionEnd * rate)));
    for (uint32_t k = first; k < last; ++k) {
        const double born = k / rate;
        const float life = system.getLife() + system.getLifeVar() * spread(k, 0);
        const float age = static_cast<float>(now - born);
        // The range is rounded outwards and uses the longest life, so each particle is tested by
        // its own. Passing means 0 <= age < life, which also keeps the division in the fade away
        // from zero.
        if (born > emissionEnd || age < 0 || age >= life) continue;
        const float angle = std::numbers::pi_v<float> * spread(k, 1);
        const float speed = system.getSpeed() + system.getSpeedVar() * spread(k, 2);
        const float swirl = (system.getTangentialAccel() + system.getTangentialAccelVar() * spread(k, 3)) * age * age /
                            2;
        const Vec2 start(system.getPosVar().x * spread(k, 4), system.getPosVar().y * spread(k, 5));
        const Vec2 dir(std::cos(angle), std::sin(angle));
        // Moves out along dir and sideways at a right angle to it: speed 60 and tangential
        // acceleration 10 give 120 out and 20 sideways after 2 s.
        const Vec2 at(origin.x + start.x + dir.x * speed * age - dir.y * swirl,
                      origin.y + start.y + dir.y * speed * age + dir.x * swirl);
        const float spin = (system.getStartSpin() + system.getStartSpinVar() * spread(k, 6)) *
                           std::numbers::pi_v<float> / 180;
        const float c = std::cos(-spin), s = std::sin(-spin);
        const AffineTransform place = toPixels * AffineTransform{c, s, -s, c, at.x, at.y};
        SDL_Color tint = base;
        // Fades evenly to nothing over the life: a base alpha of 200 is 150 after a quarter of it.
        tint.a = static_cast<Uint8>(base.a * (1 - age / life));
        _triangles.addQuad(
            place, Rect(-frame.size.width / 2, -frame.size.height / 2, frame.size.width, frame.size.height), uv, tint);
    }
    // The blend mode stays with the texture, not with the draw call, so it is put back afterwards
    // for whatever else draws with this picture.
    SDL_SetTextureBlendMode(picture, system.isBlendAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    _triangles.draw(_renderer, picture);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
}

}  // namespace eng
