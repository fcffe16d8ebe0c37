#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ColorLayer;

struct ScrollBarStyle {
    float width = 3;
    Color4 color{255, 255, 255, 110};
    /// Points between the bar and the view's right or lower edge.
    float margin = 2;
    /// Whether the bar fades once the view has come to rest.
    bool autoHides = true;
};

/// The thumb that shows which part of a scroll view's content is in view. It takes no touches.
class ScrollBar : public Node {
public:
    ScrollBar();

    void setStyle(const ScrollBarStyle& style);
    /// Places the thumb for a view that is `offset` points into a scrolling `range`; there is none without a range.
    void show(Size view, bool vertical, float offset, float range);
    /// Brings back a bar that has faded.
    void wake();

private:
    ColorLayer* thumb_;
    ScrollBarStyle style_;
};

} // namespace engine
