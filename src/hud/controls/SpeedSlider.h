#pragma once

#include "engine/widget/Slider.h"

namespace engine {
class Text;
}

namespace vq {

/// The game speed at a slider's percent: 0.1 at the left end, 1 in the middle and 3 at the right end.
float speedAtPercent(int percent);
/// The speed cut to three characters, with an "x": "0.9x" for 0.98, and in Chinese "0.9×".
std::string speedText(float speed);

/// Sets the game speed, and shows it on its ball. It is locked at first.
class SpeedSlider : public engine::Slider {
public:
    static SpeedSlider* create() { return engine::make<SpeedSlider>(); }
    bool init();

    void unlock();

private:
    void applySpeed();

    engine::Text* speedLabel_ = nullptr;
};

} // namespace vq
