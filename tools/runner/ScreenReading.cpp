/*
 * Answers questions about a screen by walking its node tree and listing the visible sprites as
 * pictures, each with a bare file name and a box in world space. Lookups by name, the numbers in
 * file names and the next gate step all work on such a list. The list is built anew for each
 * query, so an answer holds only for the tree as it was at that moment.
 */
#include "tools/runner/ScreenReading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"

namespace runner {
namespace {

struct Picture {
    std::string file;  // the file's name, without its folder
    eng::Rect box;
};

// Adds a parent before its children. A hidden child cuts off its whole subtree, while a visible
// one that is no sprite, has no texture path or has an empty box is left out but still searched
// below.
void collectPictures(const eng::Node* node, std::vector<Picture>& out) {
    for (const eng::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite && sprite->getTexture() && !sprite->getTexture()->getPath().empty()) {
            const eng::Rect box = worldBox(sprite);
            const std::string& path = sprite->getTexture()->getPath();
            // A path without a slash stays whole: find_last_of gives npos, and adding 1 wraps it
            // to 0.
            if (box.size.width > 0 && box.size.height > 0)
                out.push_back({path.substr(path.find_last_of('/') + 1), box});
        }
        collectPictures(child, out);
    }
}

// Every shown picture of some size under the screen, in drawing order.
std::vector<Picture> picturesOf(const eng::Node* screen) {
    std::vector<Picture> all;
    // Visibility above the screen is checked here, since the walk only looks downwards. The
    // screen's own picture is not listed.
    if (screen && shown(screen)) collectPictures(screen, all);
    return all;
}

// N of the pictures "<prefix>N.png", left to right.
std::vector<int> numbersOf(const std::vector<Picture>& all, const std::string& prefix) {
    std::vector<std::pair<float, int>> found;
    for (const Picture& picture : all) {
        const std::string& file = picture.file;
        if (!file.starts_with(prefix) || !file.ends_with(".png")) continue;
        const char* first = file.data() + prefix.size();
        // The text between prefix and ".png" must be a number to its last character: with the
        // prefix "PersetujuanTeks", "PersetujuanTeks12.png" gives 12, while
        // "PersetujuanTeks2b.png" and "PersetujuanTeks.png" are passed over.
        const char* last = file.data() + file.size() - 4;
        int number = 0;
        auto [end, error] = std::from_chars(first, last, number);
        if (error == std::errc() && end == last) found.emplace_back(picture.box.getMinX(), number);
    }
    // Pairs sort by left edge first, so 7 at x = 300 and 2 at x = 100 come out as 2, 7.
    std::sort(found.begin(), found.end());
    std::vector<int> numbers;
    for (const auto& [x, number] : found) numbers.push_back(number);
    return numbers;
}

std::optional<eng::Vec2> centreOf(const std::vector<Picture>& all, const std::string& file) {
    for (const Picture& picture : all)
        if (picture.file == file) return eng::Vec2(picture.box.getMidX(), picture.box.getMidY());
    return std::nullopt;
}

constexpr size_t kGateNames = 3;

}  // namespace

bool shown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

eng::Rect worldBox(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    // All four corners are needed because a node may be turned or mirrored. A 100 by 50 node
    // turned by 90 degrees gives a box 50 wide and 100 high.
    const std::array<eng::Vec2, 4> corners{
        node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
        node->convertToWorldSpace({0, size.height}), node->convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const eng::Vec2& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

std::vector<eng::Rect> picturesNamed(const eng::Node* screen, const std::string& file) {
    std::vector<eng::Rect> boxes;
    for (const Picture& picture : picturesOf(screen))
        if (picture.file == file) boxes.push_back(picture.box);
    return boxes;
}

std::optional<eng::Vec2> nextGateStep(const eng::Node* screen) {
    const std::vector<Picture> all = picturesOf(screen);
    const std::vector<int> names = numbersOf(all, "PersetujuanTeks"), picks = numbersOf(all, "PersetujuanObject");
    if (names.size() != kGateNames) return std::nullopt;
    if (auto open = centreOf(all, "PersetujuanButtonBuka.png")) return open;
    // Everything is picked but the open button does not show yet, so there is nothing to tap.
    if (picks == names) return std::nullopt;
    // The picks must be a proper beginning of the names. With names 4, 1, 7, the pick 4 leads on
    // to choice 1, while 4, 7 leads to undo. This also keeps the index picks.size() below inside
    // names.
    const bool matching = picks.size() < names.size() && std::equal(picks.begin(), picks.end(), names.begin());
    if (!matching) return centreOf(all, "PersetujuanButtonUndo.png");
    return centreOf(all, "PersetujuanPilihan" + std::to_string(names[picks.size()]) + ".png");
}

}  // namespace runner
