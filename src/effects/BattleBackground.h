#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace vq {

/// The scenery behind the battle map: a fixed picture, and two layers with drifting particles that follow the map's
/// pan and zoom by a half and by three quarters.
class BattleBackground : public engine::Node {
public:
    /// `theme` is 1 to 4.
    static BattleBackground* create(int theme) { return engine::make<BattleBackground>(theme); }
    bool init(int theme);

    /// `delta` is the map's scale less the scale at which it fits the screen.
    void setBackgroundScale(float delta);
    /// `map` is the node that holds the map, anchored at its lower left corner.
    void updateBackgroundPos(const engine::Node& map, bool splitView);

    /// A sprite that for ever waits `delay` and then plays the cached frames `prefix` + `first` to `prefix` + `last`.
    static engine::Sprite* createBgLight(std::string_view prefix, int first, int last, float secondsPerFrame,
                                         float delay);

    /// The scale of the layers while the map just fits the screen.
    float baseScale = 1;
    /// From back to front.
    engine::Sprite* layer1 = nullptr;
    engine::Sprite* layer2 = nullptr;
    engine::Sprite* layer3 = nullptr;

private:
    engine::Sprite* addLayer(int theme, int number);
    void addDust(int theme);
    void addStreams(int theme);

    float currentScale_ = 1;
};

} // namespace vq
