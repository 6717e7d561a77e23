#pragma once
// The maze: the child draws a path with a finger from the character; when the finger
// lifts, or touches a wall, the character walks the path's waypoints. A walk that ends on
// the target solves the maze (10 points) and the next maze comes, never the same one twice
// in a row. After 180 s the score goes to the result screen.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "games/GameScreen.h"
#include "games/MazeLayouts.h"

namespace eng {
class RenderTexture;
class Touch;
}  // namespace eng

class SceneGameLabirin : public GameScreen {
public:
    static eng::Scene* scene();
    SceneGameLabirin();

    // Claimed always; a drawing begins only on the character once it is ready.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void addPictures() override;
    void playOpening() override;
    void startGame();
    void resetLabirin();
    void cekWaktu(float dt);
    void startJalan(eng::Vec2 point);
    void animasiGambar(int direction);
    void hapus();
    void cekSelesai();
    void bTouchFinish();
    void updateSkor();
    void sBenar();

    // 160 to 199 earn the band below's 4.
    static constexpr StarBand kStarLadder[] = {{200, 5}, {120, 4}, {80, 3}, {40, 2}, {1, 1}};
    static constexpr int kMovesPerWaypoint = 8;
    static constexpr float kWalkSpeed = 150;  // points per second
    // The directions, as the character's sprites are tagged in their holder.
    enum Direction { kDown = 1, kUp = 2, kLeft = 3, kRight = 4 };
    // The way a leg from `from` to `to` mostly goes; a tie goes to the earlier direction.
    static int legDirection(const eng::Vec2& from, const eng::Vec2& to);
    // Layout 1 to 5 by the C library's rand, never `last`.
    static int drawLayout(int last);

    int layout() const { return layoutId; }
    const std::vector<float>& waypointsX() const { return pathX; }
    const std::vector<float>& waypointsY() const { return pathY; }
    eng::RenderTexture* drawing() const { return canvas.get(); }
    const std::vector<eng::RefPtr<eng::Sprite>>& walls() const { return pieces.walls; }
    // Null once it has flown off.
    eng::Node* target() const { return pieces.target && pieces.target->getParent() ? pieces.target.get() : nullptr; }
    eng::Node* character() const { return pieces.character.get(); }

private:
    void addCharacter(const eng::Vec2& at);
    // Where a wall ends a drawing: its picture's box, or, without a picture, the place
    // the layout gives it.
    eng::Rect wallBox(int k) const;
    std::vector<eng::Node*> piecesInFadeOrder() const;
    void removePieces();
    void paintStroke(const eng::Vec2& from, const eng::Vec2& to);
    void celebrate(const eng::Vec2& at);

    eng::RefPtr<eng::RenderTexture> canvas;
    eng::RefPtr<eng::Sprite> brush;

    bool isPlaying = false;
    bool touchReady = false;
    bool isDrawing = false;
    bool pathPending = false;
    int moveCount = 0;
    eng::Vec2 grabOffset;
    std::vector<float> pathX;
    std::vector<float> pathY;

    int layoutId = 0;
    int lastLayoutId = 0;
    MazeLayout maze;
    // What the maze on screen is made of, in the order it fades in. Held, so that a piece
    // that removes itself (the target flying off) is known to be gone.
    struct Pieces {
        std::vector<eng::RefPtr<eng::Sprite>> walls;
        eng::RefPtr<eng::Sprite> start;
        eng::RefPtr<eng::Sprite> target;
        eng::RefPtr<eng::Sprite> character;
    } pieces;
    std::vector<eng::Rect> wallBoxes;
};
