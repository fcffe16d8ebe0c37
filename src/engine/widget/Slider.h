#pragma once

#include "engine/widget/Widget.h"

#include <optional>

namespace engine {

class Button;
class NineSliceSprite;

enum class SliderEvent { CHANGED = 0, BALL_PRESSED = 1, BALL_RELEASED = 2, CANCELLED = 3 };

/// A ball that the player drags along a bar, in whole steps from 0 at the left end to `maxPercent` at the right.
/// A vertical slider is one that is turned by -90 degrees.
class Slider : public Widget {
public:
    static Slider* create() { return make<Slider>(); }
    Slider();

    /// Gives the slider its natural size; nine-sliced to any other.
    void loadBarTexture(std::string_view path);
    /// Drawn over the bar, from its left end to the ball.
    void loadFillTexture(std::string_view path);
    /// A look without a picture shows the normal one.
    void loadBallTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Moves with the ball; its origin is the ball's centre.
    [[nodiscard]] Node* ball() const { return ball_; }

    [[nodiscard]] int percent() const { return percent_; }
    /// Held within 0 and the maximum. Sends no event.
    void setPercent(int percent);
    [[nodiscard]] int maxPercent() const { return maxPercent_; }
    void setMaxPercent(int maxPercent);

    void onEvent(std::function<void(SliderEvent)> listener) { listener_ = std::move(listener); }
    /// Whether a press on the bar fetches the ball, as it does by default; otherwise only the ball takes touches.
    void setBarTakesTouches(bool takes) { barTakesTouches_ = takes; }

    /// The ball is pressed on a disc of this radius about its centre, for a picture that shows a disc; on the whole
    /// picture while none is set.
    void setBallRadius(float radius) { ballRadius_ = radius; }
    /// On the ball, or on the bar: where a hit area says, or else along the whole bar as high as the ball.
    [[nodiscard]] bool hitTest(Vec2 point) const override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void showLook(ButtonVisualState look) override;
    [[nodiscard]] Size naturalSize() const override;
    void onSizeChanged() override;

private:
    [[nodiscard]] bool isOnBall(Vec2 point) const;
    void follow(Vec2 point);
    void placeBall();
    void send(SliderEvent event);

    NineSliceSprite* bar_;
    NineSliceSprite* fill_;
    Node* ball_;
    Button* ballFace_;
    std::function<void(SliderEvent)> listener_;
    std::optional<float> ballRadius_;
    float grabOffset_ = 0;
    int percent_ = 0;
    int maxPercent_ = 100;
    bool barTakesTouches_ = true;
};

} // namespace engine
