#pragma once

#include "engine/widget/Widget.h"

namespace engine {

class ColorLayer;
class NineSliceSprite;

/// A rectangle that holds other nodes, with an optional background and clipping. Anchored at its lower left corner.
class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }
    Panel();

    /// An alpha of 0 means no background colour.
    void setBackgroundColor(Color4 color);
    /// A picture file, nine-sliced to the panel's size. Empty cap insets keep a third of each side unstretched.
    void setBackgroundImage(std::string_view path, const Rect& capInsets = {});
    void setClipping(bool clipping) { clipping_ = clipping; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void onSizeChanged() override;
    [[nodiscard]] bool clipsChildren() const override { return clipping_; }

private:
    void fitBackground();

    ColorLayer* backgroundColor_ = nullptr;
    NineSliceSprite* backgroundImage_ = nullptr;
    bool clipping_ = false;
};

} // namespace engine
