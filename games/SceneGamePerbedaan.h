#pragma once
// Find the differences: five pairs of pictures in a new order each visit, five
// differences a pair, found on either picture. A find earns 10 points, a miss costs 2
// (never below 0). After the fifth pair, or when the 90 s are up, the score goes to the
// result screen.
#include <array>

#include "engine/base/Geometry.h"
#include "games/GameScreen.h"

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

class SceneGamePerbedaan : public GameScreen {
public:
    static eng::Scene* scene();
    SceneGamePerbedaan();

    // Claimed always; counts while the pair is up.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void playOpening() override;
    void startGame();
    void unfreeze();
    void endGame();
    void sBenar();
    void sSalah();
    void addParticle(const eng::Vec2& point);
    // Shuffles the first n entries, the C library's generator seeded from shuffleClock.
    static void randomize(int* array, int n);
    // The seed of each shuffle: the time in seconds, unless a test sets its own clock.
    static unsigned (*shuffleClock)();
    static void swap(int& a, int& b);
    void updateTimer(float dt);

    static constexpr int kPairCount = 5;
    static constexpr int kSpotCount = 5;
    // One difference: where it lies on the left picture and on the right one, in screen points.
    struct SpotPair {
        eng::Rect rectA;
        eng::Rect rectB;
    };
    // Row n - 1 for pair n.
    static const std::array<std::array<SpotPair, kSpotCount>, kPairCount> kSpots;
    static constexpr StarBand kStarLadder[] = {{200, 5}, {150, 4}, {100, 3}, {50, 2}, {1, 1}};
    static constexpr eng::Vec2 kLeftAt{262, 384};
    static constexpr eng::Vec2 kRightAt{752, 384};

    int pair() const { return currentPicture; }
    const std::array<eng::Sprite*, kSpotCount>& starMarkers() const { return stars; }

private:
    void addPictures() override;

    std::array<eng::Sprite*, kPairCount> leftPictures{};
    std::array<eng::Sprite*, kPairCount> rightPictures{};
    eng::Sprite* helpPicture = nullptr;
    std::array<eng::Sprite*, kSpotCount> stars{};

    bool isFreeze = true;
    int pictureCount = 0;
    int currentPicture = 0;
    std::array<bool, kSpotCount> spotFound{};
    std::array<int, kPairCount> pictureOrder{};
};
