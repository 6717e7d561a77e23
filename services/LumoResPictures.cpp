// Pictures and three-image buttons by bare name under the resource root.
#include <exception>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "services/GlobalVar.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"

int LumoRes::mode = 0;
bool LumoRes::USING_DOUBLE_RESOURCES = false;

namespace {

// Used both for the scale of the pressed image and for its offset in getButtonPosition. The two
// must agree, or a pressed button no longer touches its edge.
constexpr float kPressedScale = 0.9f;
constexpr int kLowResolutionDevice = 1;

enum class Source { File, Frame, None };

// The default stands for no picture at all, which createSprite turns into an empty sprite and
// initSprite ignores.
struct Picture {
    Source source = Source::None;
    std::string path;  // the frame's name for Source::Frame
};

// A full path wins over the mode, so single files can still be loaded while pictures come from
// frames. For a bare "ok.png", mode 0 gives a file, mode 1 the frame of that name, and mode 2
// nothing.
Picture resolve(const std::string& name, bool isFullPath) {
    if (!isFullPath && LumoRes::mode == 1) return {Source::Frame, name};
    std::string path = LumoRes::picturePath(name, isFullPath);
    return path.empty() ? Picture{} : Picture{Source::File, std::move(path)};
}

}  // namespace

// Worked out anew on each call, so changing the switch affects the next path that is built. The
// device is asked only while two resolutions are on.
std::string LumoRes::resolutionFolder() {
    if (!USING_DOUBLE_RESOURCES) return "";
    return GlobalVar::jniGetDeviceCapabilityCode() == kLowResolutionDevice ? "sd_res/" : "hd_res/";
}

std::string LumoRes::picturePath(const std::string& name, bool isFullPath) {
    // Frame mode also gets an empty path here, so callers that can use frames have to handle mode
    // 1 before asking.
    if (!isFullPath && mode != 0) return "";
    return respath + resolutionFolder() + (isFullPath ? "" : "gfx/") + name;
}

// The flag is a hint for later runs; a store that cannot take it must not stop a screen.
void LumoRes::reportMissing(const std::string& path) {
    eng::log("HILANG %s", path.c_str());
    try {
        LumoUserData::SaveBoolData("assetLoaded", false);
    } catch (const std::exception& error) {
        eng::log("assetLoaded not stored: %s", error.what());
    }
}

namespace {

// The offset is worked out from the content size and kPressedScale, not from the scale set on the
// sprite.
void applyPressedLook(eng::Sprite* image, int posType) {
    image->setColor(eng::Color3B::GRAY);
    image->setScale(kPressedScale);
    image->setPosition(LumoRes::getButtonPosition(image, posType));
}

struct ButtonImages {
    eng::Sprite* normal;
    eng::Sprite* selected;
    eng::Sprite* disabled;
};

// Made in the order normal, selected, disabled, so a missing picture is logged in that order.
ButtonImages makeImages(const std::string& normal, const std::string& disabled, int posType, bool isFullPath,
                        bool pressNormal, bool tintDisabled) {
    // The normal picture is loaded twice because the pressed look changes colour, scale and
    // position of a sprite, and the other image must stay plain. Braces guarantee evaluation from
    // left to right, which keeps the promised log order; plain function arguments would not.
    ButtonImages images{LumoRes::createSprite(normal, isFullPath), LumoRes::createSprite(normal, isFullPath),
                        LumoRes::createSprite(disabled, isFullPath)};
    // Exactly one of the two images gets the pressed look, so with pressNormal the item looks
    // pressed at rest and plain while selected.
    applyPressedLook(pressNormal ? images.normal : images.selected, posType);
    if (tintDisabled) images.disabled->setColor(eng::Color3B::GRAY);
    return images;
}

}  // namespace

eng::Sprite* LumoRes::createSprite(const std::string& name, bool isFullPath) {
    const Picture picture = resolve(name, isFullPath);
    eng::Sprite* sprite = nullptr;
    if (picture.source == Source::File) {
        // A missing file is reported but does not end the call; the engine still tries it, and the
        // last line replaces a null result. Frames are not reported.
        if (!eng::FileUtils::getInstance().isFileExist(picture.path)) reportMissing(picture.path);
        sprite = eng::Sprite::create(picture.path);
    } else if (picture.source == Source::Frame) {
        sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name));
    }
    return sprite ? sprite : eng::Sprite::create();
}

// Works on a sprite already in use, so it neither reports a missing file nor puts an empty picture
// in its place.
void LumoRes::initSprite(eng::Sprite* sprite, const std::string& name, bool isFullPath) {
    if (!sprite) return;
    const Picture picture = resolve(name, isFullPath);
    if (picture.source == Source::File) sprite->initWithFile(picture.path);
    if (picture.source == Source::Frame) {
        // Without this check a name missing from the cache would hand a null frame to the sprite;
        // this way it keeps its present picture.
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name))
            sprite->initWithSpriteFrame(frame);
    }
}

// The offset shares out the room left when the sprite shrinks to 0.9. For 200 x 100 about 20 x 10
// is spare: the centre gives (10, 5), top right (20, 10) and bottom left (0, 0). Upwards is
// positive, so the top positions use the full spareY. A null sprite gives a zero offset.
eng::Vec2 LumoRes::getButtonPosition(eng::Sprite* sprite, int posType) {
    if (!sprite) return {};
    const eng::Size& size = sprite->getContentSize();
    const float spareX = size.width - kPressedScale * size.width;
    const float spareY = size.height - kPressedScale * size.height;
    switch (posType) {
        case 0:
            return {spareX / 2, spareY / 2};
        case 1:
            return {spareX / 2, spareY};
        case 2:
            return {spareX, spareY};
        case 3:
            return {spareX, spareY / 2};
        case 4:
            return {spareX, 0};
        case 5:
            return {spareX / 2, 0};
        case 6:
            return {0, 0};
        case 7:
            return {0, spareY / 2};
        default:
            return {0, spareY};
    }
}

eng::MenuItemSprite* LumoRes::createButton(const std::string& normal, const std::string& disabled,
                                           eng::MenuItem::Callback callback, int posType, int isFullPath,
                                           bool pressNormal) {
    // pressNormal decides two things: which image looks pressed, and, turned round, whether the
    // disabled one is tinted. Any isFullPath other than 0, negative ones too, counts as true.
    const ButtonImages images = makeImages(normal, disabled, posType, isFullPath != 0, pressNormal, !pressNormal);
    return eng::MenuItemSprite::create(images.normal, images.selected, images.disabled, std::move(callback));
}

eng::MenuItemSprite* LumoRes::createButton(const std::string& name, eng::MenuItem::Callback callback, int posType,
                                           int isFullPath) {
    // The picture serves as its own disabled image, and the false at the end makes that image
    // grey, so a disabled button can still be told from a plain one.
    return createButton(name, name, std::move(callback), posType, isFullPath, false);
}

eng::MenuItemSprite* LumoRes::createButton(const std::string& name, int posType, int isFullPath) {
    return createButton(name, eng::MenuItem::Callback{}, posType, isFullPath);
}

eng::MenuItemSprite* LumoRes::createButton(const std::string& normal, const std::string& selected,
                                           const std::string& disabled, eng::MenuItem::Callback callback, int posType,
                                           int isFullPath) {
    const bool fullPath = isFullPath != 0;
    // Made in separate statements, since the order in which function arguments are evaluated is
    // not fixed; missing pictures are thus logged as normal, selected, disabled.
    eng::Sprite* normalImage = createSprite(normal, fullPath);
    eng::Sprite* selectedImage = createSprite(selected, fullPath);
    eng::Sprite* disabledImage = createSprite(disabled, fullPath);
    return eng::MenuItemSprite::create(normalImage, selectedImage, disabledImage, std::move(callback));
}

void LumoRes::initButton(eng::MenuItemSprite* item, const std::string& name, eng::MenuItem::Callback callback,
                         int posType, int isFullPath) {
    if (!item) return;
    // The last false leaves the disabled image untinted, so it looks just like the normal one,
    // unlike the button createButton makes from a single name. The null test comes first, so no
    // pictures are loaded or reported for a missing item.
    const ButtonImages images = makeImages(name, name, posType, isFullPath != 0, false, false);
    item->initWithNormalSprite(images.normal, images.selected, images.disabled, std::move(callback));
}

void LumoRes::initButton(eng::MenuItemSprite* item, const std::string& normal, const std::string& disabled,
                         eng::MenuItem::Callback callback, int posType, int isFullPath, bool pressNormal) {
    if (!item) return;
    // Takes the same flags as the first createButton, so an item set up again looks like a newly
    // made one. A change to the look belongs in makeImages, where both get it.
    const ButtonImages images = makeImages(normal, disabled, posType, isFullPath != 0, pressNormal, !pressNormal);
    item->initWithNormalSprite(images.normal, images.selected, images.disabled, std::move(callback));
}
