#pragma once
// The app's resources: the resource root put in front of every asset path.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/MenuItem.h"

#include "engine/nodes/Label.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {
class Mesh;
class ParticleSystemQuad;
class Sprite;
class Sprite3D;
class SpriteFrame;
}  // namespace eng

class LumoRes {
public:
    // Resource root: empty (assets from the engine's search path) unless a resource
    // pack was unpacked; a stored root ends with "/". Four characters or fewer is unset.
    static std::string respath;

    // The root, loaded from the scrambled store while it is unset. A stored root that
    // cannot be read is logged and counts as none.
    static std::string getResourcesPath();
    static constexpr std::size_t kShortestRoot = 5;

    // --- Pictures and buttons ---
    // A picture name becomes respath + [resolution folder] + "gfx/" + name, or with
    // isFullPath respath + name unchanged.

    // Where pictures come from: 0 files under "gfx/"; 1 frames of the engine's sprite-frame
    // cache by bare name (texture packs); any other value none (empty sprites).
    static int mode;
    // Assets in two resolutions, "sd_res/" for device capability code 1, else "hd_res/".
    static bool USING_DOUBLE_RESOURCES;
    // "sd_res/" or "hd_res/" while two resolutions are on, else empty.
    static std::string resolutionFolder();
    // The file of a picture by the rule above; empty when the mode names no file.
    static std::string picturePath(const std::string& name, bool isFullPath);

    // Never null: a missing picture file is logged ("HILANG <path>"), flagged in the
    // scrambled store as "assetLoaded" false, and gives an empty 0 x 0 sprite.
    static eng::Sprite* createSprite(const std::string& name, bool isFullPath);
    // For pictures that screens load straight from a path (frame sheets, the more-apps
    // pictures): the same log line and flag as a missing picture of createSprite.
    static void reportMissing(const std::string& path);
    // Re-initialises the sprite from the picture; nothing changes when it cannot be loaded.
    static void initSprite(eng::Sprite* sprite, const std::string& name, bool isFullPath);

    // Offset that puts the sprite, at 0.9 of its size, against an edge or corner of its
    // full size: 0 centre, 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom,
    // 6 bottom left, 7 left, anything else top left.
    static eng::Vec2 getButtonPosition(eng::Sprite* sprite, int posType);

    // Buttons: plain picture at rest; pressed look (grey, 0.9, placed by posType) on the
    // selected image, or on the normal one with pressNormal; the disabled image grey
    // unless pressNormal. isFullPath non-zero means true.
    static eng::MenuItemSprite* createButton(const std::string& normal, const std::string& disabled,
                                             eng::MenuItem::Callback callback, int posType, int isFullPath,
                                             bool pressNormal);
    static eng::MenuItemSprite* createButton(const std::string& name, eng::MenuItem::Callback callback, int posType,
                                             int isFullPath);
    // The same with a callback that does nothing (images of toggle items).
    static eng::MenuItemSprite* createButton(const std::string& name, int posType, int isFullPath);
    // One image of each picture as it is; no pressed look.
    static eng::MenuItemSprite* createButton(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, eng::MenuItem::Callback callback, int posType,
                                             int isFullPath);
    // Re-initialise an existing item: from one picture (the disabled image stays
    // untinted), or as the first createButton does.
    static void initButton(eng::MenuItemSprite* item, const std::string& name, eng::MenuItem::Callback callback,
                           int posType, int isFullPath);
    static void initButton(eng::MenuItemSprite* item, const std::string& normal, const std::string& disabled,
                           eng::MenuItem::Callback callback, int posType, int isFullPath, bool pressNormal);

    // --- Resource pack ---
    // Stores the root (writable folder + "Resources/" unless one is stored), restores the
    // pack's archive to the writable folder and unpacks it there on a detached worker.
    // Refused (logged) while an unpacking runs; a pack whose marker search runs past its
    // end is logged and nothing more happens.
    static void unzipResources();
    // Extracts every entry next to the archive; true on success. A pack with an entry
    // that would land outside that folder (absolute, a drive letter, a back slash, a ".."
    // step) or whose name does not fit 511 bytes is refused whole before anything is
    // written. Refused (false) while another unpacking runs.
    static bool unzipFile(const std::string& archivePath, bool removeAfter, const std::string& password);
    // "(processed/total)", or "(done)" from the start of the last entry.
    static std::string getUnzipProgress();
    static bool getUnzIsDone();
    // True from the start of an unpacking until its worker has finished, well or not.
    static bool isUnzipping();
    // The folder part: the text before the last "/" or "\", else the whole text.
    static std::string basename(const std::string& path);

    // Written by the unpacking worker, read by the engine thread.
    static std::atomic<bool> unzDone;
    static std::atomic<int> unzTotal;
    static std::atomic<int> unzProcessed;
    // Called on the unpacking thread as each entry starts, after the progress is set.
    static std::function<void(int entry)> unzEntryStarted;

    // --- Labels, frames, texture packs, 3D textures ---
    // Font files and names get the resource root in front; the rest goes to the engine as it is.
    static eng::Label* createLabelTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                      const eng::Size& dimensions, eng::TextHAlignment hAlignment,
                                      eng::TextVAlignment vAlignment);
    static eng::Label* createLabelTTF(eng::TTFConfig config, const std::string& text, eng::TextHAlignment hAlignment,
                                      int maxLineWidth);
    static eng::Label* createLabelSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                             const eng::Size& dimensions, eng::TextHAlignment hAlignment,
                                             eng::TextVAlignment vAlignment);

    // Mode 1: a new frame of the cached frame's texture, the rectangle offset from the
    // frame's origin; mode 0: a frame of the picture respath + name; else none.
    static eng::SpriteFrame* getSpriteFrameWithAdditionalRect(const std::string& name, const eng::Rect& rect);

    // Mode 1 only: the sheet respath + [resolution folder] + "tpack/" + name (".plist" and
    // ".png"), added to the sprite-frame cache once; a missing list is reported like a
    // missing picture and the cache is asked all the same.
    static void loadTexturePack(const std::string& name);
    static void unloadTexturePack(const std::string& name);

    // respath + [resolution folder unless isFullPath] + name. A missing model is logged
    // ("HILANG <path>") and flagged with a plain "assetLoaded" false in the settings store.
    static eng::Sprite3D* createSprite3D(const std::string& name, bool isFullPath);
    static void initSprite3D(eng::Sprite3D* sprite, const std::string& name, bool isFullPath);
    // Textures at respath + [resolution folder] + name.
    static void setSprite3DTexture(eng::Sprite3D* sprite, const std::string& name);
    static void setMeshTexture(eng::Mesh* mesh, const std::string& name);
    // Mode 1 without isFullPath: the named frame's part of its sheet; otherwise the picture
    // by the picture rule.
    static void setParticleTexture(eng::ParticleSystemQuad* system, const std::string& name, bool isFullPath);

    // --- Skeletal-animation data, read once for many nodes ---
    // Names are normalised to "spine/" + the name without ".json" or ".atlas"; the files
    // are respath + that + ".json" and ".atlas". The atlas name "samadenganjson" is the
    // JSON name.
    struct preloadedSkeletonData {
        std::string name;
        std::unique_ptr<eng::SkeletonData> skeletonData;  // null when the JSON file could not be read
        std::unique_ptr<eng::AttachmentLoader> attachmentLoader;
        std::unique_ptr<eng::SkeletonAtlas> atlas;
    };
    // In order of preloading; a name may be there twice, lookups take the first.
    static std::vector<preloadedSkeletonData> preloadPool;

    static std::string _setSpineDirIfNotExist(const std::string& name);
    static std::string _removeSpExtensionIfExist(const std::string& name);

    // Reads both files and appends a record, also for a name already there.
    static eng::SkeletonData* preloadSkeletonData(const std::string& json, const std::string& atlas, float scale);
    static eng::SkeletonData* preloadSkeletonData(const std::string& name, float scale);
    static eng::SkeletonData* getPreloadedSkeletonDataByName(const std::string& name);

    // From preloaded data (the cache keeps it; the scale plays no part), else from the
    // files with the scale, logged as made without preload. Nodes from cached data must go
    // before their data is unloaded.
    static eng::SkeletonAnimation* createSkeletonByDataName(const std::string& json, const std::string& atlas,
                                                            float scale);
    static void initSkeletonByDataName(eng::SkeletonAnimation* node, const std::string& json, const std::string& atlas,
                                       float scale);

    static void _unloadSkeletonData(preloadedSkeletonData& record);
    // Null frees the first record whose read failed.
    static void unloadSkeletonData(eng::SkeletonData* data);
    // Only the folder is added to the name, not the extension removed.
    static void unloadSkeletonDataByName(const std::string& name);
    static void unloadAllSkeletonData();
};
