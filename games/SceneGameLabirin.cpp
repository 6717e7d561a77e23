#include "games/SceneGameLabirin.h"

#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

namespace {

constexpr int kSeconds = 180;
constexpr float kFirstMazeDelay = 1;
// The pictures stand this much above the points the layouts give.
const eng::Vec2 kRaised{0, 10};
// Without its picture a wall still spans one cell, this thick.
constexpr float kWallLength = 95;
constexpr float kWallThickness = 16;
// The strokes land 6 points below the finger.
const eng::Vec2 kCanvasAt{512, 378};
const eng::Vec2 kScorePanelAt{854, 712};
const eng::Vec2 kSpritesInHolder{35, 63};
constexpr int kPoints = 10;

struct CharacterSheet {
    int direction;
    const char* path;
};
// Walking left shows the sheet named right, and walking right the one named left.
constexpr CharacterSheet kSheets[] = {
    {SceneGameLabirin::kDown, "gfx/SceneGameLabirin/LabirinCharaDepan.png"},
    {SceneGameLabirin::kUp, "gfx/SceneGameLabirin/LabirinCharaBelakang.png"},
    {SceneGameLabirin::kLeft, "gfx/SceneGameLabirin/LabirinCharaKanan.png"},
    {SceneGameLabirin::kRight, "gfx/SceneGameLabirin/LabirinCharaKiri.png"},
};
const eng::Rect kFirstFrame{0, 0, 109, 80};
const eng::Rect kSecondFrame{109, 0, 109, 80};

eng::FiniteTimeAction* hopInPlace() { return eng::JumpBy::create(0.6f, {0, 0}, 20, 1); }

}  // namespace

eng::Scene* SceneGameLabirin::scene() { return sceneWithScreen<SceneGameLabirin>(); }

// On leaving only the sounds stop; home is at once, and the result's fade has nothing of
// the layer's own left to run.
SceneGameLabirin::SceneGameLabirin()
    : GameScreen({.screenName = "SceneGameLabirin",
                  .number = 4,
                  .seconds = kSeconds,
                  .ladder = kStarLadder,
                  .toResult = Passage::tiles(Passage::Tiles::Downward, 1),
                  .homeAt = {58, 710},
                  .home = Passage::cut(),
                  .closing = {kStopEffects, kStopMusic}}) {}

// In drawing order: the drawn path over the maze, the panels beside it.
void SceneGameLabirin::addPictures() {
    addPicture(this, "SceneGameLabirin/BackdropLabirin.jpg", {512, 384});
    eng::Sprite* timerPanel = LumoRes::createSprite("PanelTimer.png", false);
    eng::Sprite* scorePanel = LumoRes::createSprite("PanelScore.png", false);
    addTimerLabel(timerPanel);
    addScoreLabel(scorePanel);
    timerPanel->setPosition(520, 712);
    scorePanel->setPosition(kScorePanelAt);
    addChild(timerPanel, 2);
    addChild(scorePanel, 2);
    canvas = eng::RenderTexture::create(1024, 768);
    canvas->setPosition(kCanvasAt);
    addChild(canvas.get(), 2);
    brush = LumoRes::createSprite("SceneGameLabirin/largeBrush.png", false);
}

void SceneGameLabirin::playOpening() {
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme_play", true);
    playSound("sfx/title_bermain_labirin");
    isPlaying = true;
    runAction(afterDelay(kFirstMazeDelay, [this] { startGame(); }));
}

void SceneGameLabirin::startGame() {
    schedule([this](float dt) { cekWaktu(dt); }, 1.0f, "cekWaktu");
    resetLabirin();
}

// A walk or landing under way stops where it is; that walk earns nothing.
void SceneGameLabirin::cekWaktu(float) {
    countSecond();
    if (waktu > 0) return;
    isPlaying = false;
    character()->stopAllActions();
    unschedule("cekWaktu");
    if (takeTimeUp()) afterClosing();
}

int SceneGameLabirin::drawLayout(int last) {
    int drawn = 0;
    do drawn = std::rand() % kMazeLayoutCount + 1;
    while (drawn == last);
    return drawn;
}

void SceneGameLabirin::resetLabirin() {
    playSound("sfx/general_bersiap_mulai");
    layoutId = drawLayout(lastLayoutId);
    lastLayoutId = layoutId;
    removePieces();
    pathX.clear();
    pathY.clear();
    maze = kMazeLayouts[layoutId - 1];

    const int i = std::rand() % MazeLayout::kPointCount;
    pieces.start = addPicture(this, "SceneGameLabirin/LabirinStart.png", maze.startPoints[i] + kRaised);
    wallBoxes.clear();
    for (int k = 0; k < maze.wallCount; ++k) {
        pieces.walls.push_back(addPicture(this,
                                          maze.wallVertical[k] ? "SceneGameLabirin/LabirinTembokVertikal.png"
                                                               : "SceneGameLabirin/LabirinTembokHorizontal.png",
                                          maze.wallPos[k] + kRaised));
        wallBoxes.push_back(wallBox(k));
    }
    pieces.target = addPicture(this, "SceneGameLabirin/LabirinTarget.png", maze.targetPoints[i] + kRaised);
    addCharacter(maze.startPoints[i] + kRaised);

    // It blinks every 1.25 s.
    pieces.target->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeOut::create(0.5f), eng::FadeIn::create(0.25f), eng::DelayTime::create(0.5f)})));
    // The landing: a hop in place, then the child may draw.
    character()->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { animasiGambar(kDown); }),
                               hopInPlace(), eng::CallFunc::create([this] { bTouchFinish(); })}));
    // The walls one after another, 0.02 s apart, then the markers and the character.
    int n = 0;
    for (eng::Node* node : piecesInFadeOrder()) {
        node->setOpacity(0);
        node->runAction(eng::Sequence::create({eng::DelayTime::create(n / 50.0f), eng::FadeIn::create(0.3f)}));
        ++n;
    }
}

// Those still on the screen.
std::vector<eng::Node*> SceneGameLabirin::piecesInFadeOrder() const {
    std::vector<eng::Node*> nodes;
    auto add = [&nodes](const eng::RefPtr<eng::Sprite>& piece) {
        if (piece && piece->getParent()) nodes.push_back(piece.get());
    };
    for (const auto& wall : pieces.walls) add(wall);
    for (const auto* piece : {&pieces.start, &pieces.target, &pieces.character}) add(*piece);
    return nodes;
}

void SceneGameLabirin::removePieces() {
    for (eng::Node* node : piecesInFadeOrder()) node->removeFromParent();
    pieces = {};
}

// A transparent holder, its anchor a quarter of the way up, carries the four looks.
void SceneGameLabirin::addCharacter(const eng::Vec2& at) {
    eng::Sprite* holder = LumoRes::createSprite("SceneGameLabirin/trans.png", false);
    pieces.character = holder;
    holder->setAnchorPoint({0.5f, 0.25f});
    holder->setPosition(at);
    for (const CharacterSheet& sheet : kSheets) {
        eng::Sprite* look = spriteFromPath(sheet.path, kFirstFrame);
        look->setTag(sheet.direction);
        look->setPosition(kSpritesInHolder);
        look->setVisible(sheet.direction == kDown);
        look->runAction(eng::RepeatForever::create(
            eng::Animate::create(animationFromPath(sheet.path, {kFirstFrame, kSecondFrame}, 0.5f))));
        holder->addChild(look);
    }
    addChild(holder, 2);
}

eng::Rect SceneGameLabirin::wallBox(int k) const {
    const eng::Node* wall = pieces.walls[static_cast<size_t>(k)].get();
    const eng::Rect box = wall->getBoundingBox();
    if (box.size.width > 0 && box.size.height > 0) return box;
    const eng::Size size = maze.wallVertical[k] ? eng::Size(kWallThickness, kWallLength)
                                                : eng::Size(kWallLength, kWallThickness);
    const eng::Vec2 centre = maze.wallPos[k] + kRaised;
    return {centre - eng::Vec2(size) / 2, size};
}

bool SceneGameLabirin::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = touch->getLocation();
    if (!touchReady || !isPlaying || !isTouched(character(), at)) return true;
    isDrawing = true;
    pathPending = true;
    touchReady = false;
    grabOffset = at - character()->getPosition();
    pathX.clear();
    pathY.clear();
    return true;
}

// A waypoint is where the character would be had the finger dragged it; the first wall
// the finger touches ends the drawing.
void SceneGameLabirin::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isPlaying || !isDrawing) return;
    const eng::Vec2 at = touch->getLocation();
    paintStroke(at, touch->getPreviousLocation());
    if (++moveCount == kMovesPerWaypoint) {
        pathX.push_back(at.x - grabOffset.x);
        pathY.push_back(at.y - grabOffset.y);
        moveCount = 0;
    }
    for (const eng::Rect& box : wallBoxes)
        if (box.containsPoint(at)) {
            isDrawing = false;
            startJalan(at);
            return;
        }
}

// Brush stamps one point apart, from the finger back toward where it was.
void SceneGameLabirin::paintStroke(const eng::Vec2& from, const eng::Vec2& to) {
    const float d = from.distance(to);
    canvas->begin();
    for (int i = 0; i < d; ++i) {
        brush->setColor(eng::Color3B::BLACK);
        brush->setPosition(from + (to - from) * (i / d));
        canvas->draw(brush.get());
    }
    canvas->end();
}

void SceneGameLabirin::onTouchEnded(eng::Touch* touch, eng::Event*) { startJalan(touch->getLocation()); }

int SceneGameLabirin::legDirection(const eng::Vec2& from, const eng::Vec2& to) {
    const float moves[] = {from.y - to.y, to.y - from.y, from.x - to.x, to.x - from.x};
    int longest = 0;
    for (int d = 1; d < 4; ++d)
        if (moves[d] > moves[longest]) longest = d;
    return kDown + longest;
}

// A drawing ending on the target turns the path green, whether or not the walk gets there.
void SceneGameLabirin::startJalan(eng::Vec2 point) {
    if (!pathPending || !isPlaying) return;
    pathPending = false;
    isDrawing = false;
    if (eng::Node* goal = target(); goal && isTouched(goal, point)) canvas->getSprite()->setColor({0, 255, 0});
    if (pathX.empty()) {
        bTouchFinish();
        return;
    }
    playSound("sfx/footstep.mp3", 1, true);
    std::vector<eng::FiniteTimeAction*> legs;
    eng::Vec2 from = character()->getPosition();
    for (std::size_t i = 0; i < pathX.size(); ++i) {
        const eng::Vec2 to{pathX[i], pathY[i]};
        const int direction = legDirection(from, to);
        legs.push_back(eng::CallFunc::create([this, direction] { animasiGambar(direction); }));
        legs.push_back(eng::MoveTo::create(from.distance(to) / kWalkSpeed, to));
        from = to;
    }
    legs.push_back(eng::CallFunc::create([this] { hapus(); }));
    legs.push_back(eng::CallFunc::create([this] { cekSelesai(); }));
    character()->runAction(eng::Sequence::create(legs));
}

void SceneGameLabirin::animasiGambar(int direction) {
    if (direction < kDown || direction > kRight) return;
    for (eng::Node* look : character()->getChildren()) look->setVisible(look->getTag() == direction);
}

void SceneGameLabirin::hapus() { canvas->clear(0, 0, 0, 0); }

// The end of a walk; once the screen has left it stops no sound of the next one.
void SceneGameLabirin::cekSelesai() {
    if (isSilent()) return;
    LumoAudio::stopAllEffects();
    eng::Node* goal = target();
    if (goal && isTouched(goal, character()->getPosition()))
        celebrate(goal->getPosition());
    else
        bTouchFinish();
}

// The target flies off, the praise pops up, the points jump to the score panel and the
// next maze comes 1.6 s later.
void SceneGameLabirin::celebrate(const eng::Vec2& at) {
    animasiGambar(kDown);
    target()->runAction(eng::Sequence::create({eng::MoveBy::create(0.25f, {0, 100}), eng::RotateBy::create(0.25f, 360),
                                               eng::Blink::create(0.5f, 2), eng::RemoveSelf::create()}));
    character()->runAction(eng::Sequence::create(
        {hopInPlace(), eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { resetLabirin(); })}));
    skor += kPoints;
    eng::Sprite* praise = LumoRes::createSprite("Benar.png", false);
    eng::Sprite* points = LumoRes::createSprite("PoinPlus10.png", false);
    for (eng::Sprite* picture : {praise, points}) {
        picture->setPosition(at);
        picture->setOpacity(0);
        addChild(picture, 4);
    }
    praise->runAction(eng::Sequence::create({eng::FadeIn::create(0.1f), eng::CallFunc::create([this] { sBenar(); }),
                                             eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.2f, 0.73f),
                                             eng::DelayTime::create(0.2f), eng::RemoveSelf::create()}));
    points->runAction(
        eng::Sequence::create({eng::FadeIn::create(0.1f), eng::JumpTo::create(0.3f, kScorePanelAt, 20, 1),
                               eng::CallFunc::create([this] { updateSkor(); }), eng::RemoveSelf::create()}));
}

void SceneGameLabirin::sBenar() {
    playSound("sfx/star");
    playSound("sfx/true" + std::to_string(GlobalVar::getRandom(1, 4)));
}

// Without leading zeros from the first solved maze on.
void SceneGameLabirin::updateSkor() { scoreLabel->setString(std::to_string(skor)); }

void SceneGameLabirin::bTouchFinish() { touchReady = true; }
