#pragma once

#include "engine/widget/Panel.h"

namespace vq {

/// A dark box around a line of text, anchored at its centre.
class Tooltip : public engine::Panel {
public:
    static constexpr int TAG_TEXT = 1;
    static constexpr int TAG_ARROW = 2;

    /// `offset` leads from what the box explains to the box; when it runs along one axis, an arrow points back.
    bool init(std::string_view text, engine::Vec2 offset);

private:
    void addArrow(engine::Vec2 direction);
};

} // namespace vq
