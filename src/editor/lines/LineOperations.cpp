/*
 * Builds the row that replaces a line's content by appending two buttons and a picture at a
 * running right edge, so the order of calls in `init` is the order on screen.
 */
#include "editor/lines/LineOperations.h"

#include "editor/lines/DraggableLine.h"
#include "editor/lines/Snapshot.h"
#include "ui/buttons/PCButton.h"

using namespace engine;

namespace vq {
namespace {

constexpr float GAP = 6;

} // namespace

bool LineOperations::init(DraggableLine& line, const Handlers& handlers) {
    right_ = DraggableLine::HANDLE_WIDTH;
    addButton("line_op_button_delete", handlers.remove);
    addButton("line_op_button_duplicate", handlers.duplicate);
    addPicture(line, handlers.dismiss);
    return true;
}

void LineOperations::addButton(const std::string& frame, std::function<void()> handler) {
    PCButton* button = PCButton::create(frame, frame, frame + "_down", {}, {}, ImageSource::FRAME);
    button->setName(frame);
    button->setIgnoresSecondPress(true);
    button->onClick(std::move(handler));
    append(button, button->contentSize().width);
}

void LineOperations::addPicture(DraggableLine& line, std::function<void()> handler) {
    const Size size{line.pictureWidth(), DraggableLine::LINE_HEIGHT};
    // The area starts at the handle's width, which leaves the handle out of the picture.
    RenderTexture* picture = snapshotOf(line, {{DraggableLine::HANDLE_WIDTH, 0}, size});
    picture->sprite()->setShader(Shader::load("line_dark", "shaders/gray.vsh", "shaders/dark.fsh"));
    append(picture, size.width);

    // This panel takes the taps for the picture. It copies the picture's position, so it must come
    // after `append`, which sets it.
    Panel* cover = Panel::create();
    cover->setName("line_picture");
    cover->setAnchor(ANCHOR_CENTER);
    cover->setContentSize(size);
    cover->setPosition(picture->position());
    cover->onClick(std::move(handler));
    addChild(cover);
}

void LineOperations::append(Node* node, float width) {
    // Nodes are placed by their centres: with right_ at 30 and a width of 40, the centre is at 56
    // and right_ becomes 76.
    node->setPosition({right_ + GAP + width / 2, DraggableLine::LINE_HEIGHT / 2});
    right_ += GAP + width;
    addChild(node);
}

} // namespace vq
