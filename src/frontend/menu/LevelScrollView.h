#pragma once

#include "engine/widget/ScrollView.h"

#include <functional>

namespace vq {

/// The view through which the map and the browser show their levels. It fills the screen but for `sideInset`, scrolls
/// sideways, and lets the screen behind it hear its touches. The page-flip sound plays once in each drag that moves
/// fast.
class LevelScrollView : public engine::ScrollView {
public:
    /// The picture that says there is more to the right.
    static constexpr const char* ARROW_IMAGE = "ui/page_flip_button_up.png";

    static LevelScrollView* create() { return engine::make<LevelScrollView>(); }
    bool init();

    /// Called with each flip sound; may stay empty.
    std::function<void()> onFlip;

private:
    void onScrollViewEvent(engine::ScrollEvent event);

    float lastScrollX_ = 0;
    bool flipSoundPlayed_ = true;
};

} // namespace vq
