#include "engine/render/Camera.h"

namespace engine {
namespace {

/// Every camera alive, which spares each frame a search of the whole tree.
std::vector<const Camera*>& cameras() {
    static std::vector<const Camera*> all;
    return all;
}

const Node* rootOf(const Node* node) {
    while (node->parent())
        node = node->parent();
    return node;
}

} // namespace

Camera::~Camera() {
    std::erase(cameras(), this);
}

bool Camera::init(unsigned mask) {
    mask_ = mask;
    cameras().push_back(this);
    return true;
}

std::vector<const Camera*> Camera::allIn(const Node& scene) {
    std::vector<const Camera*> found;
    for (const Camera* camera : cameras())
        if (rootOf(camera) == &scene && camera->isShown())
            found.push_back(camera);
    return found;
}

} // namespace engine
