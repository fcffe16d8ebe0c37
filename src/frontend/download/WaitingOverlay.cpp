/*
 * Builds a veil with its cells and signs once, then only starts and stops their fades. Stopping
 * hides the veil instead of removing it, so the same overlay serves the next wait. Each start
 * first drops the actions still running, because it may follow a stop whose fade is not over yet.
 */
#include "frontend/download/WaitingOverlay.h"

#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Text.h"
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

constexpr float EMBLEM_LIFT = 66;
constexpr float ARC_TURN_SECONDS = 1.6f;
constexpr float CAPTION_DROP = 58;
constexpr float CAPTION_FONT_SIZE = 20;
constexpr float CAPTION_SIDE_ROOM = 60;
constexpr Color3 CAPTION_COLOR{207, 232, 255};

// One round lasts 0.2 + 0.2 + 0.6 + 1 = 2 seconds. The fifth cell starts 0.8 seconds after the
// first and is dark again at 1.8, shortly before the first lights up anew.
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
    // The veil's opacity is its darkness only; the cells and signs fade themselves.
    setCascadesOpacity(false);

    frameCache().addSheet(ALSSprite::SHEET);
    // Centres the row: five cells 25 apart span 100, so the first stands 50 left of the middle and
    // the last 50 right of it.
    Vec2 place = contentSize().center() - Vec2{CELL_STEP * static_cast<float>(waitingCells_.size() - 1) / 2, 0};
    for (Node*& cell : waitingCells_) {
        cell = Sprite::fromFrame("als_cell_glow");
        cell->setPosition(place);
        addChild(cell);
        place.x += CELL_STEP;
    }

    const Vec2 emblemPlace = contentSize().center() + Vec2{0, EMBLEM_LIFT};
    Sprite* emblem = Sprite::create("ui/waiting_emblem.png");
    emblem->setPosition(emblemPlace);
    addChild(emblem);
    arc_ = Sprite::create("ui/waiting_arc.png");
    arc_->setPosition(emblemPlace);
    addChild(arc_);

    caption_ = Text::create("", fontOf(), fontSizeOf(CAPTION_FONT_SIZE));
    caption_->setName("waiting_caption");
    caption_->setAlignment(TextAlign::CENTER);
    caption_->setTextColor(CAPTION_COLOR);
    caption_->setContentSize({contentSize().width - 2 * CAPTION_SIDE_ROOM, 0});
    caption_->setPosition(contentSize().center() - Vec2{0, CAPTION_DROP});
    addChild(caption_);
    setCaption(TextId::WAITING_FOR_SERVER);
    signs_ = {emblem, arc_, caption_};
    for (Node* sign : signs_)
        sign->setOpacity(0);
    return true;
}

void WaitingOverlay::setCaption(TextId text) {
    caption_->setText(textOf(text));
}

void WaitingOverlay::startWaiting(std::uint8_t darkness) {
    // Cancels a pending hide from stopWaiting(), which would otherwise blank the new wait. It
    // drops a caller's actions on this node too, so those must be added after this call.
    stopAllActions();
    setVisible(true);
    setOpacity(0);
    runAction(act::fadeTo(FADE_SECONDS, darkness));
    setCaption(TextId::WAITING_FOR_SERVER);
    for (Node* sign : signs_) {
        sign->stopAllActions();
        sign->runAction(act::fadeIn(FADE_SECONDS));
    }
    // The arc is one of the signs, so its turning starts after the loop above, which would have
    // stopped it.
    arc_->runAction(act::forever(act::rotateBy(ARC_TURN_SECONDS, 360)));

    float lag = 0;
    for (Node* cell : waitingCells_) {
        cell->stopAllActions();
        // A cell left bright by the last wait would otherwise stay lit until its lag is over.
        cell->setOpacity(0);
        // The lag stands outside the endless part, so it is spent once and the cells keep their
        // distance in every round.
        cell->runAction(act::sequence({act::delay(lag), act::forever(glow())}));
        lag += CELL_LAG;
    }
}

void WaitingOverlay::stopWaiting() {
    stopAllActions();
    // Hiding waits for the fade to end. The signs and cells need fades of their own below, as the
    // veil's opacity does not reach them.
    runAction(act::sequence({act::fadeOut(FADE_SECONDS), act::hide()}));
    for (Node* sign : signs_) {
        sign->stopAllActions();
        sign->runAction(act::fadeOut(FADE_SECONDS));
    }
    for (Node* cell : waitingCells_) {
        cell->stopAllActions();
        cell->runAction(act::fadeOut(FADE_SECONDS));
    }
}

} // namespace vq
