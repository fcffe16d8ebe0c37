#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace vq {

/// `root` or else the first node below it with that name, depth first; null when there is none.
inline engine::Node* seekNodeByName(engine::Node* root, std::string_view name) {
    return root ? root->find(name) : nullptr;
}

/// The same for a node of a given class; null when it is missing or of another.
template <class T>
T* seekNode(engine::Node* root, std::string_view name) {
    return dynamic_cast<T*>(seekNodeByName(root, name));
}

void reportMissingWidget(const engine::Node* root, std::string_view name);

/// A widget that the layout must have. Never null: a missing one is reported, and a hidden blank is added to `root`
/// in its place, so that the screen still opens.
template <class T = engine::Node>
T* requireNode(engine::Node* root, std::string_view name) {
    if (T* found = seekNode<T>(root, name))
        return found;
    reportMissingWidget(root, name);
    T* blank = new T();
    blank->setName(name);
    blank->setVisible(false);
    root->addChild(blank);
    return blank;
}

} // namespace vq
