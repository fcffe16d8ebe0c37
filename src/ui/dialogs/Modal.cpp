/*
 * Finds the modal in front by walking the running scene in drawing order, and gives it the back
 * key.
 */
#include "ui/dialogs/Modal.h"

#include "engine/scene/FrameDriver.h"
#include "engine/widget/Widget.h"

using namespace engine;

namespace vq {
namespace {

/// Searches in drawing order, so the last one found is the one in front.
void findTopModal(Node& node, Modal*& top) {
    if (!node.isVisible() || !node.isRunning())
        return;
    const std::vector<Node*> children = node.children();
    // Children below z 0 are drawn behind their parent, so they are visited before the node itself
    // and the others after it. This relies on children() being sorted by z.
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        findTopModal(**child, top);
    if (auto* modal = dynamic_cast<Modal*>(&node))
        top = modal;
    for (; child != children.end(); ++child)
        findTopModal(**child, top);
}

} // namespace

Modal::Modal(Node* self) {
    self->setCovers(true);
}

bool passBackKeyToModal() {
    Scene* scene = frameDriver().runningScene();
    Modal* top = nullptr;
    if (scene)
        findTopModal(*scene, top);
    if (!top)
        return false;
    top->onBackKey();
    return true;
}

void dismissOnBackdrop(Widget& backdrop, std::function<void()> dismiss) {
    backdrop.setDeliberate(true);
    backdrop.onClick(std::move(dismiss));
}

} // namespace vq
