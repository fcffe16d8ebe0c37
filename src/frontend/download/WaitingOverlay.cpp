#include "frontend/download/WaitingOverlay.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/assistant/ALSSprite.h"

using namespace engine;

namespace vq {
namespace {

constexpr float MARGIN = 5;
constexpr float CELL_STEP = 25;
constexpr float FADE_SECONDS = 0.2f;
/// From one cell's lighting up to the next one's.
constexpr float CELL_LAG = 0.2f;
constexpr float CELL_LIT_SECONDS = 0.2f;
constexpr float CELL_DIM_SECONDS = 0.6f;
constexpr float CELL_DARK_SECONDS = 1;

Action* glow() {
    return act::sequence({act::fadeIn(FADE_SECONDS), act::delay(CELL_LIT_SECONDS), act::fadeOut(CELL_DIM_SECONDS),
                          act::delay(CELL_DARK_SECONDS)});
}

} // namespace

bool WaitingOverlay::init(Size parentSize) {
    setContentSize(parentSize - Size{2 * MARGIN, 2 * MARGIN});
    setPosition({MARGIN, MARGIN});
    setBackgroundColor({0, 0, 0, 255});
    setVisible(false);

    frameCache().addSheet(ALSSprite::SHEET);
    Vec2 place = contentSize().center() - Vec2{CELL_STEP * static_cast<float>(waitingCells_.size() - 1) / 2, 0};
    for (Node*& cell : waitingCells_) {
        cell = Sprite::fromFrame("als_cell_glow");
        cell->setPosition(place);
        addChild(cell);
        place.x += CELL_STEP;
    }
    return true;
}

void WaitingOverlay::startWaiting(std::uint8_t darkness) {
    stopAllActions();
    setVisible(true);
    setOpacity(0);
    runAction(act::fadeTo(FADE_SECONDS, darkness));

    float lag = 0;
    for (Node* cell : waitingCells_) {
        cell->stopAllActions();
        cell->setOpacity(0);
        cell->runAction(act::sequence({act::delay(lag), act::forever(glow())}));
        lag += CELL_LAG;
    }
}

void WaitingOverlay::stopWaiting() {
    stopAllActions();
    runAction(act::sequence({act::fadeOut(FADE_SECONDS), act::hide()}));
    for (Node* cell : waitingCells_) {
        cell->stopAllActions();
        cell->runAction(act::fadeOut(FADE_SECONDS));
    }
}

} // namespace vq
