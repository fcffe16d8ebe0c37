/*
 * A button that stacks one sprite for each look under a title and shows one sprite at a time.
 * Loading a picture fills a face, `showLook` picks the face and the title's colour, and `fitFaces`
 * stretches all faces to the content size. A look without a picture borrows the normal one.
 * Slicing and fitting to the content exclude each other, so `sliced_` guards the fitting setter.
 * While drawing, `visit` may dim the button for a frame.
 */
#include "engine/widget/Button.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int Z_FACES = -2;
constexpr int Z_TITLE = -1;
constexpr float DEFAULT_TITLE_SIZE = 10;
constexpr ButtonVisualState ALL_LOOKS[] = {BUTTON_NORMAL, BUTTON_HOVER, BUTTON_PRESSED, BUTTON_DISABLED};

} // namespace

Button::Button() : title_(Label::create()) {
    setTouchEnabled(true);
    for (Face& face : faces_) {
        face.sprite = NineSliceSprite::create();
        face.sprite->setSliced(false);
        face.sprite->setCascadesOpacity(true);
        addInnerChild(face.sprite, Z_FACES);
    }
    title_->setFontSize(DEFAULT_TITLE_SIZE);
    addInnerChild(title_, Z_TITLE);
}

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled, ImageSource source) {
    loadTextures(normal, {}, pressed, disabled, source);
    return true;
}

void Button::loadTextures(std::string_view normal, std::string_view hover, std::string_view pressed,
                          std::string_view disabled, ImageSource source) {
    loadTexture(BUTTON_NORMAL, normal, source);
    loadTexture(BUTTON_HOVER, hover, source);
    loadTexture(BUTTON_PRESSED, pressed, source);
    loadTexture(BUTTON_DISABLED, disabled, source);
}

// An empty name clears the face, and `showFace` then falls back to the normal one. It is called at
// the end because this load may have changed which face is to be shown.
void Button::loadTexture(ButtonVisualState look, std::string_view name, ImageSource source) {
    Face& face = faces_[look];
    face.name = name;
    face.source = source;
    if (name.empty())
        face.sprite->setTexture(nullptr);
    else if (source == ImageSource::FRAME)
        face.sprite->setFrame(face.name);
    else
        face.sprite->setImage(face.name);
    face.size = face.sprite->textureRect().size;

    // Only the normal picture may set the button's size, and only while the button neither fits
    // its content nor has a size. Other pictures are stretched to the size already there.
    if (look == BUTTON_NORMAL && !fitsContent() && contentSize() == Size{})
        setContentSize(face.size);
    else if (look == BUTTON_NORMAL && fitsContent())
        onSizeChanged();
    else
        fitFaces();
    showFace();
}

// Without this call the mouse never brings up the hover look. The flag lets `finishClone` repeat
// the call on a copy, whose listener must capture the copy itself.
void Button::trackPointer() {
    tracksPointer_ = true;
    listeners().mouse.moved = [this](Vec2 pointer) { onMouseMove(pointer); };
}

// Slicing turns fitting off, and ending it restores what was set before. The early return protects
// that memory: enabling twice would store the false set by the first call. `sliced_` must change
// before `setFitsContent`, which ignores true while it is set.
void Button::setScale9Enabled(bool enabled) {
    if (enabled == sliced_)
        return;
    if (enabled)
        fittedBeforeSlicing_ = fitsContent();
    sliced_ = enabled;
    for (const Face& face : faces_)
        face.sprite->setSliced(enabled);
    setFitsContent(!enabled && fittedBeforeSlicing_);
}

void Button::setCapInsets(const Rect& insets) {
    for (const ButtonVisualState look : ALL_LOOKS)
        setCapInsets(look, insets);
}

// Insets are cut to the face's picture, so the picture must be loaded first; `clone` keeps that
// order.
void Button::setCapInsets(ButtonVisualState look, const Rect& insets) {
    Face& face = faces_[look];
    face.capInsets = insets.intersection({{}, face.size});
    face.sprite->setCapInsets(face.capInsets);
}

// Turning fitting on is ignored while sliced; turning it off always passes.
void Button::setFitsContent(bool fits) {
    if (!fits || !sliced_)
        Widget::setFitsContent(fits);
}

void Button::setFitsTitle(bool fits) {
    fitsTitle_ = fits;
    onSizeChanged();
}

// The larger of picture and title on each axis: a picture of 80 by 30 and a title of 100 by 20
// give 100 by 30.
Size Button::normalSize() const {
    const Size picture = normalTextureSize();
    const Size title = title_->contentSize();
    return {std::max(picture.width, title.width), std::max(picture.height, title.height)};
}

void Button::setTitleText(std::string_view text) {
    if (text == title_->text())
        return;
    title_->setText(text);
    onSizeChanged();
}

// Kept in `titleColor_` too, as the fallback of `showLook` for a look without its own colour.
void Button::setTitleColor(Color3 color) {
    titleColor_ = color;
    title_->setTextColor(color);
}

// The fraction is dropped: 12.7 becomes 12.
void Button::setTitleFontSize(float size) {
    title_->setFontSize(std::trunc(size));
    onTitleResized();
}

void Button::setTitleFontName(std::string_view fontFile) {
    title_->setFont(fontFile);
    onTitleResized();
}

const std::string& Button::titleText() const {
    return title_->text();
}

Color3 Button::titleColor() const {
    return title_->textColor().rgb();
}

float Button::titleFontSize() const {
    return title_->fontSize();
}

const std::string& Button::titleFontName() const {
    return title_->font();
}

Button* Button::clone() const {
    Button* copy = createCloneInstance();
    copy->setName(name());
    copy->setAnchor(anchor());
    copy->setPosition(position());
    copy->setVisible(isVisible());
    copy->setEnabled(isEnabled());
    for (const ButtonVisualState look : ALL_LOOKS) {
        copy->loadTexture(look, faces_[look].name, faces_[look].source);
        copy->setCapInsets(look, faces_[look].capInsets);
    }
    copy->setScale9Enabled(sliced_);
    // `setScale9Enabled` has just stored the copy's own fitting state, so the original's value
    // must be written after it.
    copy->fittedBeforeSlicing_ = fittedBeforeSlicing_;
    copy->fitsTitle_ = fitsTitle_;
    // Comes after the pictures, as loading the normal one can set the size of a copy that has
    // none.
    if (!fitsContent())
        copy->setContentSize(contentSize());
    copy->title_->setStyle(title_->style());
    copy->setTitleColor(titleColor());
    copy->setTitleText(titleText());
    finishClone(*copy);
    return copy;
}

void Button::finishClone(Button& copy) const {
    copy.titleColorNormal = titleColorNormal;
    copy.titleColorPressed = titleColorPressed;
    copy.titleColorDisabled = titleColorDisabled;
    if (tracksPointer_)
        copy.trackPointer();
}

void Button::showLook(ButtonVisualState look) {
    look_ = look;
    showFace();
    // Hover shares the normal colour; a look without a colour uses `titleColor_`.
    const std::optional<Color3>& color = look == BUTTON_PRESSED    ? titleColorPressed
                                         : look == BUTTON_DISABLED ? titleColorDisabled
                                                                   : titleColorNormal;
    title_->setTextColor(color.value_or(titleColor_));
}

Size Button::naturalSize() const {
    return fitsTitle_ ? normalSize() : normalTextureSize();
}

void Button::onSizeChanged() {
    fitFaces();
    title_->setPosition(contentSize().center());
}

void Button::showFace() {
    // `look_` keeps the wanted look even when the normal face stands in for it, so a picture
    // loaded later for that look appears at once.
    const ButtonVisualState shown = faces_[look_].name.empty() ? BUTTON_NORMAL : look_;
    for (const ButtonVisualState look : ALL_LOOKS)
        faces_[look].sprite->setVisible(look == shown);
    // This shows only when the disabled look has no picture; otherwise the normal face is hidden.
    faces_[BUTTON_NORMAL].sprite->setGray(look_ == BUTTON_DISABLED);
}

void Button::fitFaces() {
    const Size size = contentSize();
    for (const Face& face : faces_) {
        face.sprite->setContentSize(size);
        face.sprite->setPosition(size.center());
    }
}

void Button::onTitleResized() {
    if (fitsTitle_)
        onSizeChanged();
}

// Gives 1 when nothing is left of the hold, else `HELD_OPACITY`, rising evenly to 1 over the last
// `HELD_RAMP_SECONDS`. With half the ramp left, the result lies midway between the two.
float Button::heldShade() const {
    const double left = deliberateHoldAt(toWorld(contentSize().center()));
    if (left <= 0)
        return 1;
    const auto rest = static_cast<float>(std::min(1.0, left / HELD_RAMP_SECONDS));
    return 1 - (1 - HELD_OPACITY) * rest;
}

void Button::visit(Renderer& renderer, const Transform& parentToWorld) {
    const float shade = heldShade();
    if (shade >= 1) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // Drawn so for this frame only: what the button's own opacity is set to stays as it was.
    const std::uint8_t own = opacity();
    // Rounded, not cut off: 255 at a shade of 0.5 is 127.5 and becomes 128. The qualified call
    // runs `Node`'s setter directly, and `own` has to be put back after the visit or the dimming
    // would build up from frame to frame.
    Node::setOpacity(static_cast<std::uint8_t>(std::lround(own * shade)));
    Widget::visit(renderer, parentToWorld);
    Node::setOpacity(own);
}

// Hover replaces only the normal look, so a pressed or disabled button ignores the pointer. A
// button covered at that point goes back to normal.
void Button::onMouseMove(Vec2 pointer) {
    if (stateLook() != BUTTON_NORMAL || !isEnabled())
        return;
    showLook(takesTouchAt(pointer) && !isCoveredAt(pointer) ? BUTTON_HOVER : BUTTON_NORMAL);
}

} // namespace engine
