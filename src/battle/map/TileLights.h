#pragma once

#include "battle/map/Tile.h"
#include "battle/objects/ObjectManager.h"
#include "engine/base/Color.h"

#include <map>
#include <string_view>

namespace engine {
class Sprite;
}

namespace vq {

class MapManager;

/// The life of a map's floor: it lights up under the player's robots and fades behind them, and tiles and platform
/// fronts glimmer at random. Levels run from 0 to 255.
class TileLights {
public:
    /// Finds the light tiles and starts those that loop. `map` must outlive this.
    explicit TileLights(const MapManager& map);

    void update(float dt);
    /// Lights a floor tile, or raises its level; any other tile is ignored.
    void setStandLight(Tile tile, float level, engine::Color3 color);

private:
    struct StandLight {
        engine::Sprite* sprite = nullptr;
        float level = 0;
    };

    void fadeStandLights(float dt);
    void lightUnderRobots();
    void flashFloor();
    void flashFront();
    void addLoopingLight(Tile tile);
    [[nodiscard]] engine::Sprite* addFloorSprite(Tile tile) const;
    [[nodiscard]] engine::Sprite* addFrontSprite(Tile tile, std::string_view frame) const;

    const MapManager& map_;
    std::vector<Tile> standLightTiles_;
    std::vector<Tile> downLightTiles_;
    std::map<Tile, StandLight> standLights_;
    ObjectList robots_; ///< Kept only so that a step allocates nothing.
    float flashTimer_ = 0;
};

} // namespace vq
