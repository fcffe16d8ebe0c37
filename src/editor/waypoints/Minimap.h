#pragma once

#include "engine/widget/Panel.h"

#include <optional>
#include <unordered_map>

namespace engine {
class Sprite;
}

namespace vq {

class BaseObject;
class BaseRobot;

/// An overview of the battle on show, as it stands when the overview is made: floor, walls, robots with their sight,
/// and buildings. It needs a battle.
class Minimap : public engine::Panel {
public:
    static constexpr engine::ColorF COLOR_TILE{58 / 256.0f, 108 / 256.0f, 153 / 256.0f, 1};
    static constexpr engine::ColorF COLOR_TILE_SIDE{71 / 256.0f, 129 / 256.0f, 168 / 256.0f, 1};
    /// A wall stops robots, shots and sight, so it shows as a lit block rather than as a gap in the floor.
    static constexpr engine::ColorF COLOR_WALL{92 / 256.0f, 152 / 256.0f, 198 / 256.0f, 1};
    static constexpr engine::ColorF COLOR_WALL_SIDE{176 / 256.0f, 228 / 256.0f, 252 / 256.0f, 1};

    /// As large as fits into `room` with square tiles.
    static Minimap* create(engine::Size room) { return engine::make<Minimap>(room); }
    bool init(engine::Size room);

    /// A tile's side on the minimap, in points.
    [[nodiscard]] float tileSide() const { return tileSide_; }
    /// The centre of the tile on which a point of the battle map lies.
    [[nodiscard]] engine::Vec2 placeOf(engine::Vec2 mapPoint) const;

    /// Null for an object that is not shown.
    [[nodiscard]] engine::Sprite* iconOf(int objectId) const;
    /// Makes the object's icon, if it has one, blink for ever.
    void highlightObject(int objectId);
    /// Circles the point's tile and `tiles` more on each side, in place of the last such circle.
    void highlightArea(engine::Vec2 mapPoint, int tiles);

    /// What the minimap draws may reach past the map, so that a sight ring at its edge shows whole, but not past this
    /// frame, in its parent's space: it stays off the dialog's title and buttons. Without it, nothing is cut.
    void clipTo(const engine::Rect& frame) { clip_ = frame; }
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void drawTiles();
    void addRobot(const BaseRobot& robot);
    void addBuilding(const BaseObject& building);
    void addIcon(const BaseObject& object, std::string_view kind, float widthInTiles);
    void addSightRing(const BaseRobot& robot);

    float tileSide_ = 0;
    std::unordered_map<int, engine::Sprite*> icons_;
    engine::Sprite* area_ = nullptr;
    std::optional<engine::Rect> clip_;
};

} // namespace vq
