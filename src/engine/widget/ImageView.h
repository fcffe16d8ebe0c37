#pragma once

#include "engine/widget/Widget.h"

namespace engine {

class NineSliceSprite;

/// A picture file as a widget. Given a size of its own, it is stretched or nine-sliced to it.
class ImageView : public Widget {
public:
    static ImageView* create(std::string_view path = {}) { return make<ImageView>(path); }
    ImageView();
    bool init(std::string_view path = {});

    void loadTexture(std::string_view path);
    /// Nine-slices the picture. Empty cap insets keep a third of each side unstretched.
    void setSliced(const Rect& capInsets = {});
    [[nodiscard]] NineSliceSprite* sprite() const { return sprite_; }

protected:
    [[nodiscard]] Size naturalSize() const override;
    void onSizeChanged() override;

private:
    NineSliceSprite* sprite_;
};

} // namespace engine
