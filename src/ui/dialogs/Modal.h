#pragma once

#include <functional>

namespace engine {
class Node;
class Widget;
} // namespace engine

namespace vq {

/// Something that covers its screen until it is answered, such as a dialog or a popup. While one is open, the back
/// key belongs to the top-most one and never reaches the screen beneath; and in the moment after it has gone, no press
/// reaches the screen either (`engine::Node::setCovers`).
class Modal {
public:
    explicit Modal(engine::Node* self);
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;
    virtual ~Modal() = default;

    /// What the back key does to it: the work of its close or cancel button. One without either keeps the default,
    /// which does nothing.
    virtual void onBackKey() {}
};

/// Hands the back key to the top-most visible `Modal` in the running scene. Returns false when none is open, and the
/// screen may then take the key itself.
bool passBackKeyToModal();

/// Makes a press on `backdrop`, what lies around a modal's panel, dismiss the modal. What every dialog and popup does
/// with a press beside it: one that comes as the modal comes up, or where something went away a moment before, was
/// meant for what lay there, and is taken without effect (`engine::Widget::setDeliberate`).
void dismissOnBackdrop(engine::Widget& backdrop, std::function<void()> dismiss);

} // namespace vq
