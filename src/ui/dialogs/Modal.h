#pragma once

namespace engine {
class Node;
}

namespace vq {

/// Something that covers its screen until it is answered, such as a dialog or a popup. While one is open, the back
/// key belongs to the top-most one and never reaches the screen beneath.
class Modal {
public:
    virtual ~Modal() = default;

    /// What the back key does to it: the work of its close or cancel button. One without either keeps the default,
    /// which does nothing.
    virtual void onBackKey() {}
};

/// Hands the back key to the top-most visible `Modal` in the running scene. Returns false when none is open, and the
/// screen may then take the key itself.
bool passBackKeyToModal();

} // namespace vq
