#include "hud/brief/CaptionPlace.h"

#include "battle/map/MapManager.h"
#include "battle/models/BaseModel.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "hud/brief/CaptionBox.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

/// From the edge of the screen to the middle of the caption box.
constexpr float BOX_INSET = 131;
/// Between the caption box and the part of the map that is shown beside it.
constexpr float BOX_CLEARANCE = 8;
/// Between the box's frame and the side of the screen, at the farthest place along an edge.
constexpr float SIDE_MARGIN = 16;
/// Steps on either side of the middle along an edge.
constexpr int SIDE_STEPS = 3;
/// Above a robot's model: its durability bar and alert mark.
constexpr float ABOVE_MODEL = 24;
/// Kept between a mark and the caption box, on the screen.
constexpr float MARK_MARGIN = 6;
/// The part of a bridge's length at its far end.
constexpr float BRIDGE_END = 0.25f;

Rect areaAround(Vec2 center, Size size) {
    return {center - Vec2{size.width, size.height} / 2, size};
}

} // namespace

std::vector<CaptionPlace> captionPlaces() {
    const Size screen = visibleSize();
    const float band = BOX_INSET + CaptionBox::DIALOG_HEIGHT / 2 + BOX_CLEARANCE;
    const float reach = std::max(0.0f, (screen.width - CaptionBox::DIALOG_WIDTH) / 2 - SIDE_MARGIN);
    std::vector<CaptionPlace> places;
    for (const bool atTop : {false, true}) {
        const float y = atTop ? screen.height - BOX_INSET : BOX_INSET;
        const Rect frame{0, atTop ? 0 : band, screen.width, screen.height - band};
        for (int step = 0; step <= 2 * SIDE_STEPS; ++step) {
            // 0, 1, -1, 2, -2 and so on.
            const int side = (step + 1) / 2 * (step % 2 == 1 ? 1 : -1);
            places.push_back({{screen.width / 2 + reach * static_cast<float>(side) / SIDE_STEPS, y}, frame});
        }
    }
    return places;
}

MapMarks::MapMarks(const Node& mapContainer) {
    const MapManager& map = *MapManager::_instance;
    const Size tile = map.tileSizeInPoints;
    const auto inContainer = [&](const Node& node, Vec2 offset) {
        return mapContainer.toLocal(node.parent()->toWorld(node.position() + offset));
    };
    for (const BaseRobot* robot : ObjectManager::_instance->robots()) {
        const Size model = robot->model ? robot->model->modelSize : Size{};
        const Size size{std::max(model.width, tile.width), std::max(model.height, tile.height / 2) + ABOVE_MODEL};
        areas_.push_back(areaAround(inContainer(*robot, {0, size.height / 2 - tile.height / 4}), size));
    }
    ObjectList buildings;
    ObjectManager::_instance->getBuilds(buildings);
    for (const BaseObject* building : buildings)
        areas_.push_back(areaAround(inContainer(*building, {}), tile * 1.2f));
    for (const auto& [letter, waypoint] : map.waypoints)
        if (waypoint->isVisible())
            areas_.push_back(areaAround(inContainer(*waypoint, {}), tile));
    // Where the way on from the map leads: the far end of its bridge.
    if (const Sprite* bridge = map.bridge) {
        const Size size = bridge->contentSize();
        const Vec2 end = inContainer(*bridge, {0, size.height * (1 - BRIDGE_END / 2)});
        areas_.push_back(areaAround(end, {size.width, size.height * BRIDGE_END}));
    }
}

bool MapMarks::areClearOf(Vec2 boxCenter, const BattleCamera::View& view) const {
    const Rect screen{{}, visibleSize()};
    const Size margin{2 * MARK_MARGIN, 2 * MARK_MARGIN};
    const Rect box = areaAround(boxCenter, Size{CaptionBox::DIALOG_WIDTH, CaptionBox::DIALOG_HEIGHT} + margin);
    return std::ranges::none_of(areas_, [&](const Rect& area) {
        const Rect shown{view.position + area.origin * view.scale, area.size * view.scale};
        return shown.intersects(screen) && shown.intersects(box);
    });
}

std::optional<CaptionPlace> MapMarks::clearPlace(const std::vector<CaptionPlace>& places,
                                                 const BattleCamera::View& view) const {
    const auto clear =
        std::ranges::find_if(places, [&](const CaptionPlace& place) { return areClearOf(place.boxCenter, view); });
    return clear == places.end() ? std::nullopt : std::optional(*clear);
}

} // namespace vq
