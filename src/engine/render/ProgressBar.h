#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that shows only a part of its picture: at first none, and growing from the left end.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(std::string_view file) { return make<ProgressBar>(file); }

    /// Held within 0 to 100.
    void setPercent(float percent);
    [[nodiscard]] float percent() const { return percent_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float percent_ = 0;
};

} // namespace engine
