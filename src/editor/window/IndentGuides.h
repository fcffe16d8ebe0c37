#pragma once

#include "engine/render/DrawNode.h"

namespace vq {

/// Shows a dragged line where it can be nested: a faint rule for each indent it may take, and a blinking cursor at the
/// one it has. It belongs at the lower left corner of the line list.
class IndentGuides : public engine::DrawNode {
public:
    bool init(float height);

    void updateIndentGrid(int indent, int maxIndent);
    /// Where they may be seen, in the world: the part of the list that shows its rows.
    void setClip(const engine::Rect& world) { clip_ = world; }
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    engine::Node* indentCursor_ = nullptr;
    float height_ = 0;
    int indent_ = -1;
    engine::Rect clip_;
};

} // namespace vq
