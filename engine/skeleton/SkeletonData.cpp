/*
 * Turns skeleton JSON into bones, slots and animations, checking each entry as it is read. The
 * steps run in order over one SkeletonData: bones first, then the slots that refer to them by
 * index, then the animations. A step that meets a bad entry throws Invalid, which readSkeletonData
 * catches and turns into _error and null. Slots also keep pointers to regions of the loader's
 * atlas, so that atlas has to outlive the data.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

using Json = rapidjson::Value;

// A linear search giving the first match. The pointer leads into the vector, so adding an item may
// invalidate it.
template <typename T>
const T* findByName(const std::vector<T>& items, const std::string& name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

// Subtracting the start of the array from the found item gives its position: the third item gives
// 2. Unlike a pointer, the index stays valid while the vector grows.
template <typename T>
int indexOf(const std::vector<T>& items, const std::string& name) {
    const T* item = findByName(items, name);
    return item ? static_cast<int>(item - items.data()) : -1;
}

// Each reader step throws the reason; the public reader turns it into null and the error.
struct Invalid {
    std::string reason;
};

// Null means the key is absent. A key whose value is JSON null is still returned, and then fails
// the caller's type check. The argument must already be known to be an object.
const Json* member(const Json& object, const char* name) {
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// An optional text that is missing and one that is empty both come back as "", so callers treat
// them alike. The required flag demands only the key: an empty text passes.
std::string text(const Json& object, const char* name, bool required, const std::string& where) {
    const Json* value = member(object, name);
    if (!value) {
        if (required) throw Invalid{where + " has no \"" + name + "\""};
        return "";
    }
    if (!value->IsString()) throw Invalid{where + ": \"" + name + "\" is not text"};
    return value->GetString();
}

float number(const Json& object, const char* name, const std::string& where) {
    const Json* value = member(object, name);
    if (!value) return 0;
    if (!value->IsNumber()) throw Invalid{where + ": \"" + name + "\" is not a number"};
    return value->GetFloat();
}

// The empty array is static because a reference to it is returned and must outlive the call.
const Json& list(const Json& root, const char* name, bool required) {
    static const Json empty(rapidjson::kArrayType);
    const Json* value = member(root, name);
    if (!value) {
        if (required) throw Invalid{std::string("no \"") + name + "\""};
        return empty;
    }
    if (!value->IsArray()) throw Invalid{std::string("\"") + name + "\" is not an array"};
    return *value;
}

const Json& object(const Json& value, const std::string& where) {
    if (!value.IsObject()) throw Invalid{where + " is not an object"};
    return value;
}

void readBones(const Json& root, float scale, SkeletonData& data) {
    for (const Json& item : list(root, "bones", true).GetArray()) {
        const Json& bone = object(item, "a bone");
        BoneData b;
        b.name = text(bone, "name", true, "a bone");
        const std::string where = "bone " + b.name;
        // Parents and slots refer to bones by name, so a second bone of the same name would be
        // ambiguous.
        if (data.findBone(b.name)) throw Invalid{"two bones named " + b.name};
        const std::string parent = text(bone, "parent", false, where);
        // Only the bones before this one are in data.bones yet, so a bone cannot name itself or a
        // later one. Parents therefore always have the lower index, and no cycle can form.
        if (!parent.empty() && (b.parent = indexOf(data.bones, parent)) < 0)
            throw Invalid{where + ": no earlier bone " + parent};
        b.x = number(bone, "x", where) * scale;
        b.y = number(bone, "y", where) * scale;
        // An angle does not change with size, so it is the one number left unscaled.
        b.rotation = number(bone, "rotation", where);
        b.length = number(bone, "length", where) * scale;
        data.bones.push_back(b);
    }
}

void readSlots(const Json& root, const AttachmentLoader* loader, SkeletonData& data) {
    for (const Json& item : list(root, "slots", false).GetArray()) {
        const Json& slot = object(item, "a slot");
        SlotData s;
        s.name = text(slot, "name", true, "a slot");
        const std::string where = "slot " + s.name;
        if (data.findSlot(s.name)) throw Invalid{"two slots named " + s.name};
        const std::string bone = text(slot, "bone", true, where);
        if ((s.bone = indexOf(data.bones, bone)) < 0) throw Invalid{where + ": no bone " + bone};
        s.attachment = text(slot, "attachment", false, where);
        if (!s.attachment.empty()) {
            // Without a loader, a slot that names an attachment fails the whole read; a slot
            // without one still passes.
            s.region = loader ? loader->findRegion(s.attachment) : nullptr;
            if (!s.region) throw Invalid{where + ": no region " + s.attachment + " in the atlas"};
        }
        data.slots.push_back(s);
    }
}

void readAnimations(const Json& root, SkeletonData& data) {
    const Json* animations = member(root, "animations");
    if (!animations) return;
    for (const auto& [key, value] : object(*animations, "\"animations\"").GetObject()) {
        const std::string name = key.GetString();
        const std::string where = "animation " + name;
        const Json* duration = member(object(value, where), "duration");
        // The null test comes first, as the other two read through the pointer. A duration of 0 is
        // accepted, and SkeletonAnimation::update handles it apart.
        if (!duration || !duration->IsNumber() || duration->GetFloat() < 0)
            throw Invalid{where + " has no duration of 0 or more"};
        data.animations.push_back({name, duration->GetFloat()});
    }
}

}  // namespace

const BoneData* SkeletonData::findBone(const std::string& boneName) const { return findByName(bones, boneName); }
const SlotData* SkeletonData::findSlot(const std::string& slotName) const { return findByName(slots, slotName); }
const AnimationData* SkeletonData::findAnimation(const std::string& animationName) const {
    return findByName(animations, animationName);
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    const FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        _error = "no skeleton file";
        log("SkeletonJson: %s: %s", path.c_str(), _error.c_str());
        return nullptr;
    }
    auto data = readSkeletonData(files.getStringFromFile(path));
    if (!data) log("SkeletonJson: %s: %s", path.c_str(), _error.c_str());
    return data;
}

// Logs nothing itself; readSkeletonDataFile adds the path and logs. The error is cleared at the
// start, so after a success getError is empty.
std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& json) {
    _error.clear();
    rapidjson::Document doc;
    // Iterative: a file nested deeper than the call stack is only a file that does not parse.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        _error = "not a JSON object";
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    try {
        if (const Json* skeleton = member(doc, "skeleton"))
            data->name = text(object(*skeleton, "\"skeleton\""), "name", false, "\"skeleton\"");
        // The bones must be complete before the slots are read, since each slot looks its bone up
        // in data.bones.
        readBones(doc, _scale, *data);
        readSlots(doc, _loader, *data);
        readAnimations(doc, *data);
    } catch (const Invalid& invalid) {
        // The partly filled data is freed by its unique_ptr on the way out.
        _error = invalid.reason;
        return nullptr;
    }
    return data;
}

}  // namespace eng
