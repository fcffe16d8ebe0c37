/*
 * Builds the bubble from a panel, a text and a thin bar, and sizes all three from the text. The
 * node's own content size is kept equal to the box, and `ALSSprite::say` reads it to place the
 * bubble, so the text has to be set before the position.
 */
#include "ui/assistant/ALSDialog.h"

#include "core/text/LangManager.h"
#include "engine/render/DrawNode.h"
#include "engine/text/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"
#include "ui/assistant/ALSCell.h"

using namespace engine;

namespace vq {
namespace {

constexpr Size MARGINS{2 * ALSDialog::MARGIN_WIDTH, 2 * ALSDialog::MARGIN_HEIGHT};
constexpr Color4 BOX_COLOR{0, 80, 255, 30};
constexpr ColorF BAR_COLOR{0, 1, 1, 0.2f};
constexpr float BAR_WIDTH = 2;
constexpr float FONT_SIZE = 22;

} // namespace

bool ALSDialog::init() {
    panel_ = Panel::create();
    panel_->setBackgroundColor(BOX_COLOR);
    panel_->setAnchor(ANCHOR_CENTER);
    addChild(panel_);

    label_ = Text::create("", fontOf(), FONT_SIZE);
    label_->setTextColor(ALSCell::COLOR_ON);
    addChild(label_);

    frameNode_ = DrawNode::create();
    addChild(frameNode_);

    setBoxSize(Size{TEXT_WIDTH, 0} + MARGINS);
    return true;
}

const std::string& ALSDialog::content() const {
    return label_->text();
}

void ALSDialog::setContent(std::string_view text) {
    label_->setContentSize({});
    label_->setText(text);
    if (label_->contentSize().width >= TEXT_WIDTH) {
        label_->setContentSize({TEXT_WIDTH, 0});
        // Lines of much the same length seldom fill the width that they wrap at: the box holds the lines.
        label_->setContentSize({label_->label()->textSize().width, 0});
    }
    setBoxSize(label_->contentSize() + MARGINS);
}

void ALSDialog::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    panel_->setOpacity(opacity);
    label_->setOpacity(opacity);
}

void ALSDialog::setBoxSize(Size box) {
    setContentSize(box);
    panel_->setContentSize(box);
    // The bar is drawn anew for each height; without the clear, bars of earlier texts would stay.
    frameNode_->clear();
    frameNode_->drawSolidRect({}, {BAR_WIDTH, box.height}, BAR_COLOR);
    // Children are placed from the centre of the box, so a bar drawn from its own origin has to
    // shift to the lower left corner: (-135, -30) for a box of 270 by 60.
    frameNode_->setPosition(-box.center());
}

} // namespace vq
