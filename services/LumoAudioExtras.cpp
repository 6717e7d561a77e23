// The music fade, the button melody, sound lengths from the Java layer and the effect list.
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "bridge/JavaClasses.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniCall.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"

float LumoAudio::targetVolume = 1.0f;
float LumoAudio::volumeNow = 1.0f;
float LumoAudio::difPerUpdate = 0;
int LumoAudio::totalUpdate = 0;
std::vector<int> LumoAudio::_arrMelody;
int LumoAudio::_idxArrMelody = 0;
std::vector<int> LumoAudio::_EffectsID;

namespace {

// The duration in whole steps, cut toward zero, at least one and at most the int range:
// a duration that is not a number is no time at all, an endless one the longest fade.
int fadeSteps(float duration) {
    const float steps = duration / LumoAudio::kFadeStepSeconds;
    if (!(steps >= 1)) return 1;
    if (steps >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(steps);
}

}  // namespace

void LumoAudio::setVolume(eng::Node* layer, float duration, float volume) {
    if (!layer) {
        eng::log("LumoAudio::setVolume: no node to run the fade on");
        return;
    }
    targetVolume = volume;
    const int steps = fadeSteps(duration);
    totalUpdate = steps;
    volumeNow = eng::AudioEngine::getBackgroundMusicVolume();
    difPerUpdate = std::fabs(volumeNow - targetVolume) / static_cast<float>(steps);
    auto* tick = eng::Sequence::create(
        {eng::DelayTime::create(kFadeStepSeconds), eng::CallFunc::create(volumeFadeStep)});
    layer->runAction(eng::Repeat::create(tick, static_cast<unsigned>(steps)));
}

void LumoAudio::volumeFadeStep() {
    if (targetVolume < volumeNow)
        volumeNow -= difPerUpdate;
    else if (targetVolume > volumeNow)
        volumeNow += difPerUpdate;
    volumeNow = std::clamp(volumeNow, 0.0f, 1.0f);
    eng::AudioEngine::setBackgroundMusicVolume(volumeNow);
}

void LumoAudio::setButtonMelodyData(const std::string& path) {
    const std::string text = eng::FileUtils::getInstance().getStringFromFile(path);
    if (text.empty()) return;
    rapidjson::Document json;
    // Iterative: a file nested deeper than the call stack is only a file that does not parse.
    json.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (json.HasParseError()) {
        eng::log("Melody %s is not readable JSON", path.c_str());
        return;
    }
    if (!json.IsObject()) return;
    if (!json.HasMember("song") || !json["song"].IsArray()) return;
    for (const auto& note : json["song"].GetArray()) {
        if (note.IsInt()) _arrMelody.push_back(note.GetInt());
    }
}

void LumoAudio::playButtonEffect() {
    if (_arrMelody.empty()) return;
    if (_idxArrMelody < 0 || static_cast<std::size_t>(_idxArrMelody) >= _arrMelody.size()) _idxArrMelody = 0;
    const int note = _arrMelody[static_cast<std::size_t>(_idxArrMelody)];
    const std::string name = "sfx/melodi/" + std::to_string(note);
    const std::string base = LumoRes::getResourcesPath() + name;
    const auto& files = eng::FileUtils::getInstance();
    // Any of the three counts, though only ".ogg" is what the player is given.
    static constexpr const char* kExtensions[] = {".mp3", ".aac", ".ogg"};
    const bool found = std::any_of(std::begin(kExtensions), std::end(kExtensions),
                                   [&](const char* ext) { return files.isFileExist(base + ext); });
    if (!found) {
        playEffect("sfx/touch", 1.0f, false, false);
        return;
    }
    playEffect(name, 1.0f, false, false);
    ++_idxArrMelody;
}

float LumoAudio::getDuration(const std::string& name, float) {
    return eng::jni::callStatic<float>(java_classes::kCreativeWrapper, "getSoundDuration", name + ".ogg");
}

void LumoAudio::removeEffect(int effectId) {
    auto it = std::find(_EffectsID.begin(), _EffectsID.end(), effectId);
    if (it != _EffectsID.end()) _EffectsID.erase(it);
}

int LumoAudio::playEffectLoop(const std::string& name, bool direct) { return playEffect(name, 1.0f, true, direct); }
