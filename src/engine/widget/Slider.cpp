/*
 * Turns a finger's place along a bar into a whole step and places the ball and the fill to match.
 * A press notes where the ball was gripped, then presses and moves alike go through `follow`,
 * which rounds to a step and reports a change. `percent_` is the state that counts: `placeBall`
 * derives the positions from it and must run after a change of value, maximum or size.
 */
#include "engine/widget/Slider.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/widget/Button.h"

namespace engine {

Slider::Slider()
    : bar_(NineSliceSprite::create()), fill_(NineSliceSprite::create()), ball_(Node::create()),
      ballFace_(Button::create()) {
    setTouchEnabled(true);
    setPropagatesTouches(false);
    for (NineSliceSprite* strip : {bar_, fill_}) {
        strip->setAnchor({});
        addInnerChild(strip, -2);
    }
    // The slider handles the touches itself and passes the look on to the face in `showLook`.
    ballFace_->setTouchEnabled(false);
    ball_->setCascadesOpacity(true);
    ball_->addChild(ballFace_, -1);
    addInnerChild(ball_, -1);
}

void Slider::loadBarTexture(std::string_view path) {
    bar_->setImage(path);
    // The natural size comes from this picture, so the parts are fitted again.
    onSizeChanged();
}

void Slider::loadFillTexture(std::string_view path) {
    fill_->setImage(path);
    placeBall();
}

void Slider::loadBallTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    ballFace_->loadTextures(normal, {}, pressed, disabled);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    placeBall();
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because `placeBall` divides by it. Setting the percentage again then clamps it
    // to the new maximum and moves the ball.
    maxPercent_ = std::max(maxPercent, 1);
    setPercent(percent_);
}

bool Slider::hitTest(Vec2 point) const {
    const Size size = contentSize();
    const float reach = std::max(size.height, ballFace_->contentSize().height);
    // Centred on the bar's height: a bar 10 high with a ball 30 high gives y of -10 and a height
    // of 30.
    const Rect bar = hitArea().value_or(Rect{0, (size.height - reach) / 2, size.width, reach});
    return isOnBall(point) || (barTakesTouches_ && bar.contains(toLocal(point)));
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch))
        return false;
    // Keeps the ball from jumping when it is gripped off its centre. A press on the bar uses 0, so
    // the centre comes to the finger. It must be set before `follow` reads it.
    grabOffset_ = isOnBall(touch.position) ? toLocal(touch.position).x - ball_->position().x : 0;
    send(SliderEvent::BALL_PRESSED);
    follow(touch.position);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (isEnabled())
        follow(touch.position);
}

void Slider::onTouchEnded(const Touch& touch) {
    Widget::onTouchEnded(touch);
    send(SliderEvent::BALL_RELEASED);
}

void Slider::onTouchCancelled(const Touch& touch) {
    Widget::onTouchCancelled(touch);
    send(SliderEvent::CANCELLED);
}

void Slider::showLook(ButtonVisualState look) {
    ballFace_->setBright(look != BUTTON_DISABLED);
    ballFace_->setHighlighted(look == BUTTON_PRESSED);
}

Size Slider::naturalSize() const {
    return bar_->textureRect().size;
}

void Slider::onSizeChanged() {
    bar_->setContentSize(contentSize());
    placeBall();
}

bool Slider::isOnBall(Vec2 point) const {
    if (ballRadius_)
        return ball_->toLocal(point).length() <= *ballRadius_;
    return ballFace_->hitTest(point);
}

void Slider::follow(Vec2 point) {
    const float width = contentSize().width;
    const float fraction = width > 0 ? std::clamp((toLocal(point).x - grabOffset_) / width, 0.0f, 1.0f) : 0;
    // On a bar 200 wide with a maximum of 10, a finger at 47 gives 2.35, so step 2, and the ball
    // rests at 40. Moves within the same step send nothing.
    const auto percent = static_cast<int>(std::lround(fraction * maxPercent_));
    if (percent == percent_)
        return;
    setPercent(percent);
    send(SliderEvent::CHANGED);
}

void Slider::placeBall() {
    const Size size = contentSize();
    // The float width comes first, so the division is not a whole-number one and small percentages
    // keep their place.
    const float x = size.width * percent_ / maxPercent_;
    ball_->setPosition({x, size.height / 2});
    fill_->setContentSize({x, size.height});
}

void Slider::send(SliderEvent event) {
    if (listener_)
        listener_(event);
}

} // namespace engine
