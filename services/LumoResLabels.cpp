// Labels with fonts under the resource root, pieces of sprite frames, texture packs for
// the sprite-frame mode, and textures of 3D sprites, meshes and particle systems.
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Sprite3D.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "services/LumoRes.h"

namespace {

// The one mode in which this code touches the sprite-frame cache; the pack functions below return
// at once in every other mode.
constexpr int kFrameMode = 1;

// Comes back without an extension, because the callers add ".plist" and ".png" to it. With the
// root "/data/Resources/" and the high resolution folder in use, "menu" gives
// "/data/Resources/hd_res/tpack/menu".
std::string packPath(const std::string& name) {
    return LumoRes::respath + LumoRes::resolutionFolder() + "tpack/" + name;
}

// Models get no "gfx/" step as pictures do. With an empty root and "sd_res/" in use, "fox.obj"
// becomes "sd_res/fox.obj", and stays "fox.obj" when isFullPath is set.
std::string modelPath(const std::string& name, bool isFullPath) {
    return LumoRes::respath + (isFullPath ? "" : LumoRes::resolutionFolder()) + name;
}

// There is no full-path choice here: names given to setSprite3DTexture and setMeshTexture are
// always taken relative to the resolution folder.
eng::Texture2D* textureAt(const std::string& name) {
    return eng::TextureCache::getInstance().addImage(LumoRes::respath + LumoRes::resolutionFolder() + name);
}

}  // namespace

eng::Label* LumoRes::createLabelTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    const eng::Size& dimensions, eng::TextHAlignment hAlignment,
                                    eng::TextVAlignment vAlignment) {
    // The root is joined without a separator, so it has to be empty or end with "/".
    return eng::Label::createWithTTF(text, respath + fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

eng::Label* LumoRes::createLabelTTF(eng::TTFConfig config, const std::string& text, eng::TextHAlignment hAlignment,
                                    int maxLineWidth) {
    // The config came by value, so the root goes into this copy alone. A caller can use one config
    // for many labels without the root piling up in its path.
    config.fontFilePath = respath + config.fontFilePath;
    return eng::Label::createWithTTF(config, text, hAlignment, maxLineWidth);
}

eng::Label* LumoRes::createLabelSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                           const eng::Size& dimensions, eng::TextHAlignment hAlignment,
                                           eng::TextVAlignment vAlignment) {
    return eng::Label::createWithSystemFont(text, respath + fontName, fontSize, dimensions, hAlignment, vAlignment);
}

// Returns null for a frame that is not in the cache and for modes other than 0 and 1, so callers
// have to check the result.
eng::SpriteFrame* LumoRes::getSpriteFrameWithAdditionalRect(const std::string& name, const eng::Rect& rect) {
    if (mode == 0) return eng::SpriteFrame::create(respath + name, rect);
    if (mode != kFrameMode) return nullptr;
    eng::SpriteFrame* cached = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!cached) return nullptr;
    const eng::Rect& at = cached->getRect();
    eng::SpriteFrame* piece = eng::SpriteFrame::createWithTexture(cached->getTexture(), at);
    // The given rectangle counts from the frame's corner, not the sheet's: a frame at (100, 40)
    // and a rectangle (10, 5, 32, 32) give (110, 45, 32, 32). The size is taken as it is and not
    // clipped to the frame, so a rectangle that is too large shows neighbouring pictures of the
    // sheet. The new frame is changed, and the cached one keeps its own rectangle.
    piece->setRect(
        eng::Rect(at.origin.x + rect.origin.x, at.origin.y + rect.origin.y, rect.size.width, rect.size.height));
    return piece;
}

void LumoRes::loadTexturePack(const std::string& name) {
    if (mode != kFrameMode) return;
    const std::string pack = packPath(name);
    if (!eng::FileUtils::getInstance().isFileExist(pack + ".plist")) reportMissing(pack);
    auto& cache = eng::SpriteFrameCache::getInstance();
    // Sheets are told apart by their full list path, so the same name under another root or
    // resolution folder counts as a different sheet.
    if (!cache.isSpriteFramesWithFileLoaded(pack + ".plist"))
        cache.addSpriteFramesWithFile(pack + ".plist", pack + ".png");
}

void LumoRes::unloadTexturePack(const std::string& name) {
    if (mode != kFrameMode) return;
    // The path is built again from the current root and resolution settings. They must be the same
    // as when the pack was loaded; otherwise the cache is asked about another path and the loaded
    // sheet stays in it.
    const std::string plist = packPath(name) + ".plist";
    auto& cache = eng::SpriteFrameCache::getInstance();
    if (cache.isSpriteFramesWithFileLoaded(plist)) cache.removeSpriteFramesFromFile(plist);
}

eng::Sprite3D* LumoRes::createSprite3D(const std::string& name, bool isFullPath) {
    const std::string path = modelPath(name, isFullPath);
    if (!eng::FileUtils::getInstance().isFileExist(path)) {
        eng::log("HILANG %s", path.c_str());
        // Plain, as models have always flagged it; the scrambled store takes it over when read.
        eng::UserDefault::getInstance().setBoolForKey("assetLoaded", false);
    }
    return eng::Sprite3D::create(path);
}

void LumoRes::initSprite3D(eng::Sprite3D* sprite, const std::string& name, bool isFullPath) {
    if (!sprite) {
        eng::log("LumoRes::initSprite3D: no sprite for %s", name.c_str());
        return;
    }
    // No check for the file comes first, so a missing model is neither logged nor flagged here,
    // unlike in createSprite3D.
    sprite->initWithFile(modelPath(name, isFullPath));
}

void LumoRes::setSprite3DTexture(eng::Sprite3D* sprite, const std::string& name) {
    if (!sprite) {
        eng::log("LumoRes::setSprite3DTexture: no sprite for %s", name.c_str());
        return;
    }
    sprite->setTexture(textureAt(name));
}

void LumoRes::setMeshTexture(eng::Mesh* mesh, const std::string& name) {
    if (!mesh) {
        eng::log("LumoRes::setMeshTexture: no mesh for %s", name.c_str());
        return;
    }
    mesh->setTexture(textureAt(name));
}

// Whenever no texture can be named, the system is left as it was. That happens for a null system,
// for a frame without a texture, and for a bare name in a mode other than 0 and 1.
void LumoRes::setParticleTexture(eng::ParticleSystemQuad* system, const std::string& name, bool isFullPath) {
    if (!system) {
        eng::log("LumoRes::setParticleTexture: no particle system for %s", name.c_str());
        return;
    }
    if (!isFullPath && mode == kFrameMode) {
        eng::Sprite* sheet = createSprite(name, false);
        eng::Sprite* frame = createSprite(name, false);
        // createSprite never returns null, so a frame that could not be found has to be recognised
        // by its missing texture, not by the pointer.
        if (!sheet->getTexture()) {
            eng::log("LumoRes::setParticleTexture: no frame %s", name.c_str());
            return;
        }
        system->setTextureWithRect(sheet->getTexture(), frame->getTextureRect());
        return;
    }
    const std::string path = picturePath(name, isFullPath);
    if (!path.empty()) system->setTexture(eng::TextureCache::getInstance().addImage(path));
}
