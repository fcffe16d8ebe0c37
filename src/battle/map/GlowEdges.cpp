/*
 * Draws a glowing outline around the floor of a map by placing edge and corner pictures where
 * floor meets something else. The painter looks at one tile at a time, finds which of its four
 * neighbours do not glow, and lays a picture along each such side and outside each corner where
 * two of them meet. The pictures go into two batches that hang on the tile map, so they stay after
 * the painter is gone.
 */
#include "battle/map/GlowEdges.h"

#include "battle/map/MapManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

/// The pictures are drawn for the top edge and the top left corner.
class GlowPainter {
public:
    explicit GlowPainter(const MapManager& map)
        : map_(map), edges_(addBatch("glow_edge")), corners_(addBatch("glow_corner")) {}

    void paint(Tile tile) const {
        if (!glows(tile))
            return;
        // Tile rows count downwards while points count upwards, so the row before, y - 1, is the
        // top side and lies at the area's maxY.
        const OpenSides open{.top = !glows(tile + Tile{0, -1}),
                             .bottom = !glows(tile + Tile{0, 1}),
                             .left = !glows(tile + Tile{-1, 0}),
                             .right = !glows(tile + Tile{1, 0})};
        const Rect area{map_.positionForTileCoord(tile) - map_.tileSizeInPoints.center(), map_.tileSizeInPoints};
        addEdges(area, open);
        addCorners(area, open);
    }

private:
    struct OpenSides {
        bool top, bottom, left, right;
    };

    [[nodiscard]] SpriteBatch* addBatch(std::string_view name) const {
        // Theme 1 has no number in its file names: theme 1 loads effects/glow_edge.png, theme 2
        // effects/glow_edge_2.png.
        const int theme = map_.themeFileNumber();
        SpriteBatch* batch = SpriteBatch::create(theme == 1 ? fmt::format("effects/{}.png", name)
                                                            : fmt::format("effects/{}_{}.png", name, theme));
        map_.tileMap->addChild(batch, 0);
        return batch;
    }

    [[nodiscard]] bool glows(Tile tile) const {
        const int gid = map_.getTileGID(tile);
        // The pad counts as floor, so no line is drawn between the two.
        return isFloorGid(gid) || gid == GID_WAYPOINT_PAD;
    }

    static Size pictureSize(const SpriteBatch* batch) { return batch->texture() ? batch->texture()->size() : Size{}; }

    static Sprite* add(SpriteBatch* batch, Vec2 centre, float degrees) {
        Sprite* sprite = Sprite::create(batch->texture());
        sprite->setPosition(centre);
        sprite->setRotation(degrees);
        batch->addChild(sprite);
        return sprite;
    }

    void addEdges(const Rect& area, OpenSides open) const {
        // Half a picture's width sets its end flush with the tile's corner: with minX 100 and a
        // width of 80, the centre is at 140.
        const float half = pictureSize(edges_).width / 2;
        if (open.top)
            add(edges_, {area.minX() + half, area.maxY()}, 0);
        if (open.bottom)
            add(edges_, {area.minX() + half, area.minY()}, 0)->setFlippedY(true);
        if (open.left)
            add(edges_, {area.minX(), area.maxY() - half}, -90);
        if (open.right)
            add(edges_, {area.maxX(), area.maxY() - half}, 90);
    }

    void addCorners(const Rect& area, OpenSides open) const {
        const Size half = pictureSize(corners_) / 2;
        if (open.top && open.left)
            add(corners_, {area.minX() - half.width, area.maxY() + half.height}, 0);
        // A quarter turn swaps the picture's width and height, so half the height is now the step
        // sideways.
        if (open.top && open.right)
            add(corners_, {area.maxX() + half.height, area.maxY() + half.width}, 90);
        if (open.bottom && open.left)
            add(corners_, {area.minX() - half.height, area.minY() - half.width}, -90);
        if (open.bottom && open.right)
            add(corners_, {area.maxX() + half.height, area.minY() - half.width}, 180);
    }

    // Must stay declared before the batches: members are initialised in this order, and addBatch
    // reads the map.
    const MapManager& map_;
    SpriteBatch* edges_;
    SpriteBatch* corners_;
};

} // namespace

void addGlowEdges(const MapManager& map) {
    const GlowPainter painter(map);
    // The outermost ring is left out, so the neighbours looked up lie within the map: a width of
    // 10 paints x from 1 to 8.
    for (int y = 1; y < map.mapHeight - 1; ++y)
        for (int x = 1; x < map.mapWidth - 1; ++x)
            painter.paint({x, y});
}

} // namespace vq
