#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace vq {

class DraggableLine;

/// What a tap on a line's handle brings up: a delete and a duplicate button, which push a darkened picture of the
/// line's content aside. It belongs at the origin of that line.
class LineOperations : public engine::Node {
public:
    struct Handlers {
        std::function<void()> remove;
        std::function<void()> duplicate;
        std::function<void()> dismiss; ///< A tap on the picture.
    };

    /// Takes the picture, so the line must still show its content.
    bool init(DraggableLine& line, const Handlers& handlers);

private:
    void addButton(const std::string& frame, std::function<void()> handler);
    void addPicture(DraggableLine& line, std::function<void()> handler);
    /// To the right of what is there.
    void append(engine::Node* node, float width);

    float right_ = 0;
};

} // namespace vq
