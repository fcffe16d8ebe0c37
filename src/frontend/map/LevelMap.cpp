#include "frontend/map/LevelMap.h"

#include "engine/input/InputDispatcher.h"

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/base/Random.h"
#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Button.h"
#include "frontend/map/LevelButton.h"
#include "frontend/menu/EdgeFade.h"
#include "frontend/menu/MenuScreen.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/buttons/PCButton.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr float BUTTON_GAP = 30;
constexpr float MIN_ZIG_ZAG = 30;
constexpr float MAX_ZIG_ZAG = 75;
constexpr int MIN_PIECE_DISTANCE = 240;
constexpr int MAX_PIECE_DISTANCE = 300;
constexpr int MAX_PIECE_TILT = 45;
/// Between a piece and its level, where both have come closest.
constexpr float PIECE_GAP = 8;
constexpr float ARROW_MARGIN = 50;
constexpr std::uint8_t ARROW_OPACITY = 128;
constexpr float ARROW_SCROLL_SECONDS = 0.4f;
/// Kept free round a shown arrow, and how far from there a level or piece fades as it comes nearer.
constexpr float ARROW_CLEARANCE = 10;
constexpr float ARROW_FADE = 80;
constexpr float LINE_WIDTH = 2;
constexpr float LINE_ALPHA = 0.3f;
constexpr int Z_BACK_BUTTON = 1;
constexpr int Z_FRONT = 200;
constexpr const char* PIECE_FOLDER = "ui/data_piece/";

Rect worldBounds(const Node& node) {
    return node.transformToWorld().bounds({{}, node.contentSize()});
}

PieceAnchor anchorOf(const ButtonDataPiece& piece) {
    const float turn = -toRadians(piece.rotation());
    return {piece.id, piece.aboveLevel, piece.opacity(), piece.position() + piece.jointLeft.rotated(turn),
            piece.position() + piece.jointRight.rotated(turn)};
}

} // namespace

bool LevelMap::init(Handlers handlers, float pieceCeiling) {
    handlers_ = std::move(handlers);
    pieceCeiling_ = pieceCeiling;
    backButton_ = createBackButton(handlers_.back);
    addChild(backButton_, Z_BACK_BUTTON);
    addScrollView();
    addLevels();
    addArrows();
    scrollToCurrentLevel();
    lineNode_ = DrawNode::create(LINE_WIDTH);
    scrollView_->addChild(lineNode_);
    addPieces();
    return true;
}

void LevelMap::addScrollView() {
    scrollView_ = LevelScrollView::create();
    scrollView_->onFlip = [this] { skipNextTouch_ = true; };
    addChild(scrollView_);
}

void LevelMap::addLevels() {
    const int levelsReached = DataManager::getInstance()->levelsReached;
    const Size view = scrollView_->contentSize();
    float x = view.width / 2;
    float widths = 0;
    for (int index = 0; index < DataManager::totalLevels; ++index) {
        const std::string key = campaignLevelKey(index + 1);
        const bool isBig = files::isFile(getPath(PATH_CAMPAIGN_LEVELS) + key + "/biglevel.flg");
        LevelButton* button = LevelButton::create(key, index == 0 || index <= levelsReached, isBig);
        button->setName(key);
        button->onClick([this, button] { handlers_.level(*button); });

        if (index > 0) {
            const float previousWidth = levelButtons_.back()->contentSize().width;
            x += (previousWidth + button->contentSize().width) / 2 + BUTTON_GAP;
            widths += previousWidth + BUTTON_GAP;
        }
        button->isAbove = index % 2 == 0;
        const float offCenter = sharedRandom().between(MIN_ZIG_ZAG, MAX_ZIG_ZAG);
        button->homePosition = {x, view.height / 2 + (button->isAbove ? offCenter : -offCenter)};
        button->setPosition(button->homePosition);
        button->initJoints();
        button->startMove();
        scrollView_->addChild(button);
        levelButtons_.push_back(button);
    }
    scrollView_->setInnerSize(view + Size{widths, 0});
}

float LevelMap::levelsTop() const {
    float top = 0;
    for (const LevelButton* button : levelButtons_)
        top = std::max(top, button->parent()->toWorld(button->homePosition).y + button->reach().height);
    return top;
}

std::vector<Rect> LevelMap::controlAreas() const {
    std::vector<Rect> areas;
    for (const Node* control : std::initializer_list<const Node*>{backButton_, leftArrow_, rightArrow_})
        if (control)
            areas.push_back(control->boundingBox());
    return areas;
}

void LevelMap::addArrows() {
    // An arrow stands over the half-hidden level at its edge: it takes the tap, so that the level does not start.
    const auto addArrow = [this](std::string_view name, float x, int direction) {
        Button* arrow = Button::create(LevelScrollView::ARROW_IMAGE);
        arrow->setName(name);
        arrow->setScaleX(static_cast<float>(direction));
        arrow->setPosition({x, scrollView_->contentSize().height / 2});
        arrow->setOpacity(ARROW_OPACITY);
        arrow->onClick([this, direction] { scrollByScreen(direction); });
        addChild(arrow);
        return arrow;
    };
    const float margin = sideInset() + ARROW_MARGIN;
    rightArrow_ = addArrow("arrow_right", visibleSize().width - margin, 1);
    leftArrow_ = addArrow("arrow_left", margin, -1);
}

void LevelMap::scrollByScreen(int direction) {
    const float viewWidth = scrollView_->contentSize().width;
    const float range = scrollView_->innerSize().width - viewWidth;
    if (range <= 0)
        return;
    // A page turns by what is shown unfaded, so that a level faded at one side of a page is shown whole on the next.
    const float step = std::max(viewWidth - 2 * (fadedSideWidth() + ARROW_FADE), viewWidth / 4);
    const float target =
        std::clamp(-scrollView_->innerPosition().x + static_cast<float>(direction) * step, 0.0f, range);
    scrollView_->scrollToPercent(100 * target / range, ARROW_SCROLL_SECONDS);
    // A level that slides under a press meant for the one that was there does not start.
    input().settling(worldBounds(*scrollView_), ARROW_SCROLL_SECONDS);
}

void LevelMap::scrollToCurrentLevel() {
    const DataManager* data = DataManager::getInstance();
    const int wanted =
        data->challengeMode ? std::min(data->levelsReached, std::max(data->previousLevel, 1) - 1) : data->levelsReached;
    // The last level is shown beside the one before it.
    const LevelButton* button = levelButtons_[std::clamp(wanted, 0, DataManager::totalLevels - 2)];
    const float viewWidth = scrollView_->contentSize().width;
    const float range = scrollView_->innerSize().width - viewWidth;
    scrollView_->jumpToPercent(100 * (button->homePosition.x - viewWidth / 2) / range);
}

void LevelMap::addPieces() {
    const Json file = Json::load(PIECE_FOLDER + ("data_" + LangManager::getInstance()->getLangName()) + ".json");
    for (const JsonView& entry : file.root().items())
        addPiece(entry);
}

void LevelMap::addPiece(const JsonView& entry) {
    const int number = entry["position"].asInt();
    if (number < 1 || number > std::ssize(levelButtons_)) {
        reportProblem(PIECE_FOLDER, "a piece is left out: its \"position\" must be the number of a level");
        return;
    }
    const bool unlocked = number <= DataManager::getInstance()->levelsReached;
    ButtonDataPiece* piece = ButtonDataPiece::create(number, entry["content"].asString(), unlocked);
    piece->imagePath = PIECE_FOLDER + entry["image"].asString();
    piece->setVisible(unlocked);
    piece->onClick([this, piece] { handlers_.piece(*piece); });
    scrollView_->addChild(piece);
    dataPieces_.push_back(piece);

    const LevelButton* level = levelButtons_[number - 1];
    const auto distance = static_cast<float>(sharedRandom().between(MIN_PIECE_DISTANCE, MAX_PIECE_DISTANCE));
    piece->homePosition = pieceHome(*level, distance, piece->reach(), piece->aboveLevel);
    piece->setPosition(piece->homePosition);
    piece->initJoints();
    if (unlocked) {
        piece->startMove();
        piece->startRotate();
        piece->startEmitWave();
    }
    piece->setRotation(static_cast<float>(sharedRandom().between(-MAX_PIECE_TILT, MAX_PIECE_TILT)));
}

Vec2 LevelMap::pieceHome(const LevelButton& level, float distance, float reach, bool& above) const {
    const Vec2 home = level.homePosition;
    // From the level's centre, what keeps a piece clear of it, both drifting.
    const float clear = level.reach().height + PIECE_GAP + reach;
    above = !level.isAbove;
    if (!above)
        return home - Vec2{0, std::max(distance, clear)};
    const float highest = pieceCeiling_ - reach;
    if (highest - home.y >= clear)
        return home + Vec2{0, std::clamp(distance, clear, highest - home.y)};
    // Below the assistant there is no room above this level: the piece hangs right under it instead.
    above = false;
    return home - Vec2{0, clear};
}

void LevelMap::refresh() {
    // An arrow stays until the level at its end is shown clear of the faded side.
    const float offset = -scrollView_->innerPosition().x;
    const float faded = fadedSideWidth() - 1;
    showArrow(*leftArrow_, levelButtons_.front()->homePosition.x < offset + faded);
    showArrow(*rightArrow_, levelButtons_.back()->homePosition.x > offset + scrollView_->contentSize().width - faded);

    for (LevelButton* button : levelButtons_)
        fadeNearTheSides(*button);
    for (ButtonDataPiece* piece : dataPieces_)
        fadeNearTheSides(*piece);
    drawLines();
}

void LevelMap::showArrow(Widget& arrow, bool shown) {
    // Presses meant for it, a run of them on the way to the first or last page, reach nothing for a moment.
    if (arrow.isVisible() && !shown && isRunning())
        input().coverLeft(worldBounds(arrow));
    arrow.setVisible(shown);
}

// A shown arrow lies over nothing that can be seen: a level or piece fades out before it reaches one. What has faded
// out, there or at the edge, takes no touch.
void LevelMap::fadeNearTheSides(Widget& node) const {
    fadeAtEdges(node);
    const Rect box = worldBounds(node);
    float share = 1;
    for (const Widget* arrow : {leftArrow_, rightArrow_}) {
        if (!arrow->isVisible())
            continue;
        const Rect bounds = worldBounds(*arrow);
        const Rect reach{bounds.origin - Vec2{ARROW_CLEARANCE, ARROW_CLEARANCE},
                         bounds.size + Size{2 * ARROW_CLEARANCE, 2 * ARROW_CLEARANCE}};
        if (box.maxY() < reach.minY() || box.minY() > reach.maxY())
            continue;
        const float gap = std::max({reach.minX() - box.maxX(), box.minX() - reach.maxX(), 0.0f});
        share = std::min(share, gap / ARROW_FADE);
    }
    node.setOpacity(std::min(node.opacity(), static_cast<std::uint8_t>(share * 255)));
    node.setTouchEnabled(node.opacity() > 0);
}

void LevelMap::drawLines() {
    anchors_.clear();
    for (const LevelButton* level : levelButtons_)
        anchors_.push_back(
            {level->position(), level->scaleX(), level->opacity(), level->leftJoints, level->rightJoints});

    const int levelsReached = DataManager::getInstance()->levelsReached;
    lines_.clear();
    addPathLines(lines_, anchors_, levelsReached);
    for (const ButtonDataPiece* piece : dataPieces_)
        if (piece->id <= levelsReached)
            addPieceLines(lines_, anchors_, anchorOf(*piece));

    lineNode_->clear();
    for (const MapLine& line : lines_)
        lineNode_->drawLine(line.from, line.to, ColorF::of(colors::WHITE, LINE_ALPHA * line.opacity / 255));
}

void LevelMap::freeze() {
    scrollView_->onEvent({});
    scrollView_->stopScrolling();
    scrollView_->setTouchEnabled(false);
    leftArrow_->setTouchEnabled(false);
    rightArrow_->setTouchEnabled(false);
    // Or a drag that starts on one of these would still reach the view.
    for (LevelButton* button : levelButtons_)
        button->setPropagatesTouches(false);
    for (ButtonDataPiece* piece : dataPieces_)
        piece->setPropagatesTouches(false);
    skipNextTouch_ = false;
}

void LevelMap::bringToFront(LevelButton& button) {
    scrollView_->setZ(Z_FRONT);
    button.setZ(Z_FRONT);
}

} // namespace vq
