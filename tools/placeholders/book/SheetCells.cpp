/*
 * Runs every destination in turn and, before each frame, walks the running scene's node tree for
 * sprites that show part of their texture. The cell sizes found gather in one map across all
 * screens, keyed by picture path relative to the root.
 */
#include "tools/placeholders/book/SheetCells.h"

#include <filesystem>

#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "engine/scene/Director.h"
#include "tools/placeholders/book/ScreenRuns.h"

namespace placeholders {
namespace {

// Long enough for every screen to show its sheets (the maze's character comes after 1 s).
constexpr double kRunSeconds = 3;

void noteCells(const eng::Node* node, const std::string& root, SheetCells& cells) {
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node); sprite && sprite->getTexture()) {
        const eng::Texture2D& picture = *sprite->getTexture();
        const eng::Size cut = sprite->getTextureRect().size;
        const PixelSize cell{static_cast<int>(cut.width), static_cast<int>(cut.height)};
        const bool part = cell.width > 0 && cell.height > 0 &&
                          (cell.width < picture.getPixelsWide() || cell.height < picture.getPixelsHigh());
        // A 600 x 400 picture cut to 200 x 200 is noted as that cell; one shown whole is left out.
        // emplace keeps the first cell found for a path, so later frames and screens don't change
        // it.
        if (part) cells.emplace(std::filesystem::relative(picture.getPath(), root).string(), cell);
    }
    for (const eng::Node* child : node->getChildren()) noteCells(child, root, cells);
}

}  // namespace

SheetCells sheetCells(const std::string& root) {
    const std::string absoluteRoot = std::filesystem::absolute(root).string();
    ScreenRuns screens(root);
    SheetCells cells;
    for (int i = 0; i < static_cast<int>(Destination::Count); ++i) {
        screens.run(
            static_cast<Destination>(i), kRunSeconds, [](eng::Scene*) {},
            [&](double) {
                // Asked for anew each frame, since the running scene may no longer be the one that
                // was built.
                if (const eng::Scene* running = eng::Director::getInstance()->getRunningScene())
                    noteCells(running, absoluteRoot, cells);
                return true;
            });
    }
    return cells;
}

}  // namespace placeholders
