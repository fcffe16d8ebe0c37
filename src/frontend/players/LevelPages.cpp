/*
 * Lays the level tiles out side by side on pages in one wide scroll view and moves that view from
 * page to page. Swipes, arrows and the wheel all go through `scrollToPage`, which sets
 * `currentPage_`, the one value that decides where the view comes to rest. `update` works the
 * other way: each frame it reads the view's real position and derives from it the arrows, the page
 * indicator and the fading of tiles, so these follow a drag as well as a finished turn.
 */
#include "frontend/players/LevelPages.h"

#include "core/DataManager.h"
#include "engine/render/DrawNode.h"
#include "frontend/download/LevelListing.h"
#include "frontend/menu/EdgeFade.h"
#include "frontend/players/PlayerLevelButton.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr int COLUMNS = 5;
constexpr int PAGE_SIZE = 2 * COLUMNS;
// Shares of the screen's height.
constexpr float UPPER_ROW = 0.66f;
constexpr float LOWER_ROW = 0.34f;
constexpr float DOT_ROW = 0.1f;

constexpr float NARROW_PAGE_MARGIN = 200;
constexpr float MEDIUM_PAGE_MARGIN = 250;
constexpr float PAGE_MARGIN = 300;
constexpr float ARROW_MARGIN = 100;
constexpr float DOT_STEP = 32;
constexpr float DOT_RADIUS = 8;
constexpr ColorF FAINT_DOT{1, 1, 1, 0.2f};

constexpr float SWIPE_DISTANCE = 20;
constexpr float TURN_SECONDS = 0.2f;

/// From a page's side to its outer column.
float pageMargin(Size screen) {
    // A 4:3 screen (1.33) gets 200, a 3:2 one (1.5) gets 250 and a 16:9 one (1.78) gets 300.
    const float ratio = screen.width / screen.height;
    if (ratio < 1.5f)
        return NARROW_PAGE_MARGIN;
    return ratio < 1.6f ? MEDIUM_PAGE_MARGIN : PAGE_MARGIN;
}

} // namespace

bool LevelPages::init(const LevelListing& listing, const LevelHandler& onLevelClick) {
    // Rounds up: 10 levels fill one page and 11 need two. An empty listing would give no pages,
    // and `std::clamp` below would get an upper bound of -1 under its lower bound of 0, which is
    // undefined.
    pageCount_ = (static_cast<int>(listing.levelKeys().size()) + PAGE_SIZE - 1) / PAGE_SIZE;
    // The stored page may lie past the end if the listing has become shorter.
    currentPage_ = std::clamp(DataManager::getInstance()->previousPlayerLevelsPage, 0, pageCount_ - 1);

    // Comes first because `pageWidth` reads the scroll view, and the buttons, arrows and dots are
    // placed by it.
    addScrollView();
    addButtons(listing, onLevelClick);
    rightArrow_ = addArrow(1);
    leftArrow_ = addArrow(-1);
    addDots();

    listeners().touches.ended = [this](std::span<const Touch> touches) { onTouchEnded(touches.front()); };
    listeners().touches.cancelled = [this](std::span<const Touch>) { settle(); };
    scheduleUpdate();
    // Sets arrows, indicator and fading before the first frame; it needs every node added above.
    update(0);
    return true;
}

void LevelPages::addScrollView() {
    scrollView_ = LevelScrollView::create();
    scrollView_->setInnerSize({pageWidth() * static_cast<float>(pageCount_), contentSize().height});
    // The percentage refers to the inner size, which therefore has to be set first.
    scrollView_->jumpToPercent(currentPercent());
    scrollView_->setWheelHandler([this](float notches) { onWheel(notches); });
    addChild(scrollView_);
}

void LevelPages::addButtons(const LevelListing& listing, const LevelHandler& onLevelClick) {
    const float margin = pageMargin(contentSize());
    // Five columns have four gaps: a page 1280 wide with margins of 300 gives a step of 170.
    const float step = (pageWidth() - 2 * margin) / (COLUMNS - 1);
    for (const std::string& key : listing.levelKeys()) {
        // The count of tiles so far is this tile's index. Index 12 falls on page 1, slot 2: the
        // upper row, third column.
        const int index = static_cast<int>(buttons_.size());
        const int page = index / PAGE_SIZE;
        const int slot = index % PAGE_SIZE;

        // The end-of-list key gets a disabled tile, which shows a name and nothing more.
        PlayerLevelButton* button = PlayerLevelButton::create(*listing.find(key), key != END_OF_LEVELS);
        button->setPosition(
            {static_cast<float>(page) * pageWidth() + margin + static_cast<float>(slot % COLUMNS) * step,
             contentSize().height * (slot < COLUMNS ? UPPER_ROW : LOWER_ROW)});
        // Only a screen squarer than 4:3 has no room for the whole tile.
        button->shrinkToWidth(step);
        // A swipe may begin on a tile, so the touch has to reach the page too.
        button->setSwallowsTouches(false);
        // Handler and key are captured by value, as the click comes long after the listing may be
        // gone.
        button->onClick([onLevelClick, key] { onLevelClick(key); });
        scrollView_->addChild(button);
        buttons_.push_back(button);
    }
}

Button* LevelPages::addArrow(int direction) {
    Button* arrow = Button::create(LevelScrollView::ARROW_IMAGE);
    const float reach = pageWidth() / 2 - ARROW_MARGIN;
    arrow->setName(direction > 0 ? "button_next_page" : "button_previous_page");
    arrow->setPosition(contentSize().center() + Vec2{reach * static_cast<float>(direction), 0});
    // One image serves both arrows; a scale of -1 mirrors it for the left one.
    arrow->setScaleX(static_cast<float>(direction));
    arrow->onClick([this, direction] { scrollToPage(currentPage_ + direction); });
    addChild(arrow);
    return arrow;
}

void LevelPages::addDots() {
    // Very many pages share the room of a row between the arrows.
    const float shrink = std::min(1.0f, (pageWidth() - 2 * ARROW_MARGIN) / (DOT_STEP * static_cast<float>(pageCount_)));
    const float step = DOT_STEP * shrink;
    // From the centre of the first dot to that of the last. `update` moves the indicator along
    // this width by the scrolled percentage.
    const float width = step * static_cast<float>(pageCount_ - 1);

    pageDots_ = DrawNode::create();
    for (int page = 0; page < pageCount_; ++page)
        pageDots_->drawSolidCircle({step * static_cast<float>(page), 0}, DOT_RADIUS * shrink, FAINT_DOT);
    pageDots_->setContentSize({width, 2 * DOT_RADIUS});
    pageDots_->setPosition({(contentSize().width - width) / 2, contentSize().height * DOT_ROW});
    addChild(pageDots_);

    pageIndicator_ = DrawNode::create();
    pageIndicator_->setName("page_indicator");
    pageIndicator_->drawSolidCircle({}, DOT_RADIUS, {});
    addChild(pageIndicator_);
}

PlayerLevelButton* LevelPages::button(std::string_view key) const {
    const auto found = std::ranges::find(buttons_, key, &PlayerLevelButton::levelKey);
    return found != buttons_.end() ? *found : nullptr;
}

void LevelPages::scrollToPage(int page) {
    if (page < 0 || page >= pageCount_ || page == currentPage_)
        return;
    // Set before `settle`, which scrolls to whatever page is current.
    currentPage_ = page;
    settle();
    DataManager::getInstance()->setPreviousPlayerLevelsPage(page);
}

void LevelPages::update(float /*dt*/) {
    // The inner position turns negative as the view moves on, so half way from page 0 to page 1
    // this is 0.5. The arrows change at such half-way points, and a single page shows neither.
    const float pagesPassed = -scrollView_->innerPosition().x / pageWidth();
    leftArrow_->setVisible(pagesPassed > 0.5f);
    rightArrow_->setVisible(pagesPassed < static_cast<float>(pageCount_) - 1.5f);

    const float along = pageDots_->contentSize().width * scrollView_->scrolledPercent() / 100;
    pageIndicator_->setPosition(pageDots_->position() + Vec2{along, 0});

    for (PlayerLevelButton* button : buttons_) {
        fadeAtEdges(*button);
        button->setVisible(button->opacity() > 0);
    }
}

void LevelPages::onTouchEnded(const Touch& touch) {
    // Travel is positive when the finger moved left, which brings the next page. Exactly 20 does
    // not count as a swipe.
    if (const float travel = touch.start.x - touch.position.x; std::abs(travel) > SWIPE_DISTANCE)
        scrollToPage(currentPage_ + (travel > 0 ? 1 : -1));
    // A touch that turns no page may still have dragged the view, or stopped it between two pages.
    settle();
}

void LevelPages::onWheel(float notches) {
    wheelTravel_ += notches;
    // Parts of a notch add up: three of 0.4 make 1.2 and turn one page. The exchange gives the
    // direction and clears the sum, so the remaining 0.2 is dropped. Negative travel goes forward.
    if (std::abs(wheelTravel_) >= 1)
        scrollToPage(currentPage_ + (std::exchange(wheelTravel_, 0.0f) < 0 ? 1 : -1));
}

void LevelPages::settle() {
    scrollView_->scrollToPercent(currentPercent(), TURN_SECONDS);
}

float LevelPages::currentPercent() const {
    // A single page has no distance to scroll, and the division would be by zero. Of three pages,
    // the middle one lies at 50.
    return pageCount_ > 1 ? 100 * static_cast<float>(currentPage_) / static_cast<float>(pageCount_ - 1) : 0;
}

} // namespace vq
