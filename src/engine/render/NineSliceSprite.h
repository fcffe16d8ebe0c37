#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that fills its content size by stretching only the middle of its picture, so corners keep their shape.
/// As with any sprite, a new picture resets the content size.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create() { return make<NineSliceSprite>(); }
    static NineSliceSprite* create(std::string_view file) { return make<NineSliceSprite>(file); }
    static NineSliceSprite* fromFrame(std::string_view name) { return make<NineSliceSprite>(SpriteFrame::named(name)); }

    /// On at first; when off, the whole picture is stretched.
    void setSliced(bool sliced) { sliced_ = sliced; }

    /// The part that stretches, in points from the picture's top left. All zero means the middle third; a side of
    /// length zero at offset zero means that this direction is not sliced.
    void setCapInsets(const Rect& insets) { insets_ = insets; }

    /// Draws it without colour, for a disabled look.
    void setGray(bool gray) { gray_ = gray; }
    [[nodiscard]] bool isGray() const { return gray_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    [[nodiscard]] Rect stretchedPart() const;
    Shader* currentShader();

    Rect insets_;
    RefPtr<Shader> grayShader_;
    bool sliced_ = true;
    bool gray_ = false;
};

} // namespace engine
