/*
 * Binds a node to skeleton data and runs a clock over one named animation. Either init replaces
 * the data and drops the running animation, because _current points into that data. setAnimation
 * then finds a name in it and schedules update, which moves _time on by dt. An init must have
 * succeeded first: without data no name is found.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng {

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    SkeletonAnimation* node = createNode<SkeletonAnimation>();
    return node && node->initWithData(data) ? node : nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    SkeletonAnimation* node = createNode<SkeletonAnimation>();
    return node && node->initWithJsonFile(jsonFile, atlasFile, scale) ? node : nullptr;
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithData(SkeletonData* data) {
    if (!data) {
        log("SkeletonAnimation: no skeleton data");
        return false;
    }
    // Must come before the resets: _current may point into the owned data they destroy.
    clearAnimation();
    _ownedData.reset();
    _ownedLoader.reset();
    _ownedAtlas.reset();
    _data = data;
    return true;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    // All three parts are built in locals, so an early return leaves the old skeleton playing.
    auto atlas = SkeletonAtlas::createFromFile(atlasFile);
    if (!atlas) return false;
    auto loader = std::make_unique<AttachmentLoader>(atlas.get());
    SkeletonJson reader(loader.get());
    reader.setScale(scale);
    auto data = reader.readSkeletonDataFile(jsonFile);
    if (!data) return false;
    clearAnimation();
    // The data points into the atlas: the new ones replace the old together.
    _ownedData = std::move(data);
    _ownedLoader = std::move(loader);
    _ownedAtlas = std::move(atlas);
    _data = _ownedData.get();
    return true;
}

bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const AnimationData* animation = _data ? _data->findAnimation(name) : nullptr;
    if (trackIndex != 0 || !animation) {
        log("SkeletonAnimation: no animation %s on track %d", name.c_str(), trackIndex);
        return false;
    }
    _current = animation;
    _loop = loop;
    _time = 0;
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::isAnimationComplete() const { return _current && !_loop && _time >= _current->duration; }

void SkeletonAnimation::update(float dt) {
    if (!_current) return;
    _time += dt;
    // Without this branch a looped animation of length 0 would reach fmod with a zero divisor and
    // turn _time into NaN.
    if (_current->duration <= 0) {
        _time = 0;
    } else if (_time >= _current->duration) {
        // With a duration of 2 and _time at 2.5, a loop goes on from 0.5, keeping the overshoot;
        // otherwise the time is held at exactly 2, which isAnimationComplete relies on.
        _time = _loop ? std::fmod(_time, _current->duration) : _current->duration;
    }
}

void SkeletonAnimation::clearAnimation() {
    _current = nullptr;
    _time = 0;
    unscheduleUpdate();
}

}  // namespace eng
