#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that shows only a part of its picture: at first none, and growing from the left end.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(std::string_view file) { return make<ProgressBar>(file); }
    /// Takes the picture, colour and opacity of `look`.
    static ProgressBar* create(const Sprite* look);

    /// Held within 0 to 100.
    void setPercent(float percent);
    [[nodiscard]] float percent() const { return percent_; }

    /// The point, in fractions of the size, towards which the bar shrinks.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// How much each direction shrinks: 1 fully, 0 not at all.
    void setChangeRate(Vec2 rate) { changeRate_ = rate; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float percent_ = 0;
    Vec2 midpoint_{0, 0.5f};
    Vec2 changeRate_{1, 0};
};

} // namespace engine
