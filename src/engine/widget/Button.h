#pragma once

#include "engine/widget/Widget.h"

#include <array>

namespace engine {

class Label;
class NineSliceSprite;

/// How a button's picture is named: by the path of a file, or as a frame of a loaded sheet.
enum class ImageSource { FILE, FRAME };

/// A push button: one picture for each look, and a title. A look without a picture shows the normal one, in grey when
/// disabled. Subclasses add to a look by overriding `showLook`.
class Button : public Widget {
public:
    static Button* create() { return make<Button>(); }
    static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {},
                          ImageSource source = ImageSource::FILE) {
        return make<Button>(normal, pressed, disabled, source);
    }
    Button();
    bool init() { return true; }
    bool init(std::string_view normal, std::string_view pressed, std::string_view disabled, ImageSource source);

    /// The title's colour in each look (hover counts as normal); where unset, the one given to `setTitleColor`.
    std::optional<Color3> titleColorNormal;
    std::optional<Color3> titleColorPressed;
    std::optional<Color3> titleColorDisabled;

    // Pictures. An empty name takes the look's picture away.

    void loadTextures(std::string_view normal, std::string_view hover, std::string_view pressed,
                      std::string_view disabled, ImageSource source = ImageSource::FILE);
    void loadTexture(ButtonVisualState look, std::string_view name, ImageSource source = ImageSource::FILE);
    [[nodiscard]] const std::string& textureName(ButtonVisualState look) const { return faces_[look].name; }
    [[nodiscard]] NineSliceSprite* image(ButtonVisualState look) const { return faces_[look].sprite; }
    /// The look on show.
    [[nodiscard]] ButtonVisualState look() const { return look_; }
    /// Gives the button the hover look while the mouse pointer is over it.
    void trackPointer();

    // Size.

    /// Nine-slices the pictures to the button's size, which then no longer follows the normal picture's.
    void setScale9Enabled(bool enabled);
    [[nodiscard]] bool isScale9Enabled() const { return sliced_; }
    /// The part of a picture that stretches, clipped to the picture; its middle third when empty.
    void setCapInsets(const Rect& insets);
    void setCapInsets(ButtonVisualState look, const Rect& insets);
    [[nodiscard]] const Rect& capInsets(ButtonVisualState look) const { return faces_[look].capInsets; }
    /// Refused while nine-slicing is on.
    void setFitsContent(bool fits) override;
    /// Makes `normalSize` the natural size, so that the button grows with its title.
    void setFitsTitle(bool fits);
    [[nodiscard]] Size normalTextureSize() const { return faces_[BUTTON_NORMAL].size; }
    /// On each axis the larger of the normal picture and the title.
    [[nodiscard]] Size normalSize() const;

    // The title. It is centred again whenever its text or the button's size changes.

    void setTitleText(std::string_view text);
    void setTitleColor(Color3 color);
    /// Cut to a whole number.
    void setTitleFontSize(float size);
    void setTitleFontName(std::string_view fontFile);
    [[nodiscard]] const std::string& titleText() const;
    [[nodiscard]] Color3 titleColor() const;
    [[nodiscard]] float titleFontSize() const;
    [[nodiscard]] const std::string& titleFontName() const;
    [[nodiscard]] Label* titleLabel() const { return title_; }

    /// A new button of the same class with this one's place, size, pictures and title; no children, no click handler.
    [[nodiscard]] Button* clone() const;

    /// How much of its opacity a deliberate button shows while it takes presses without effect: it comes back to the
    /// whole of it over the last `HELD_RAMP_SECONDS`, as it begins to take them, so that a press held is seen to be.
    static constexpr float HELD_OPACITY = 0.4f;
    static constexpr double HELD_RAMP_SECONDS = 0.25;
    /// The part of its opacity that the button shows now.
    [[nodiscard]] float heldShade() const;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void showLook(ButtonVisualState look) override;
    [[nodiscard]] Size naturalSize() const override;
    void onSizeChanged() override;

    [[nodiscard]] virtual Button* createCloneInstance() const { return create(); }
    /// Hands the colours of the looks and the hover look on to a clone.
    virtual void finishClone(Button& copy) const;
    /// Where press effects are centred: the anchor's point of the normal picture.
    [[nodiscard]] Vec2 effectCenter() const { return normalTextureSize().at(anchor()); }

private:
    struct Face {
        NineSliceSprite* sprite = nullptr;
        std::string name;
        ImageSource source = ImageSource::FILE;
        Size size;
        Rect capInsets;
    };

    void showFace();
    void fitFaces();
    void onTitleResized();
    void onMouseMove(Vec2 pointer);

    std::array<Face, 4> faces_;
    Label* title_ = nullptr;
    Color3 titleColor_;
    ButtonVisualState look_ = BUTTON_NORMAL;
    bool sliced_ = false;
    bool fittedBeforeSlicing_ = true;
    bool fitsTitle_ = false;
    bool tracksPointer_ = false;
};

} // namespace engine
