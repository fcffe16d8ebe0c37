#pragma once

#include "battle/control/BattleCamera.h"

#include <optional>
#include <vector>

namespace vq {

/// Where a brief's caption box stands, and the part of the screen that it leaves to the map.
struct CaptionPlace {
    engine::Vec2 boxCenter;
    engine::Rect mapFrame;
};

/// The places that the caption box may take, best first: along the bottom of the screen from the middle outwards,
/// then along the top.
std::vector<CaptionPlace> captionPlaces();

/// What a caption may talk about, where the battle map shows it: the robots, the buildings, the waypoints and the far
/// end of a bridge, each as the part of the map that it takes, in the space of the node that holds the map.
class MapMarks {
public:
    explicit MapMarks(const engine::Node& mapContainer);

    /// Whether the caption box, standing there, leaves every mark in sight with the map in that view.
    [[nodiscard]] bool areClearOf(engine::Vec2 boxCenter, const BattleCamera::View& view) const;
    /// The first place where it does; none when every place hides a mark.
    [[nodiscard]] std::optional<CaptionPlace> clearPlace(const std::vector<CaptionPlace>& places,
                                                         const BattleCamera::View& view) const;

private:
    std::vector<engine::Rect> areas_;
};

} // namespace vq
