/*
 * Draws a grid of tiles as one list of quads for each tileset. `init` keeps the grid and copies
 * the sheets into batches in the order given; `draw` builds the quads when they are first needed
 * and submits the batches that have any. The tint is baked into the quads, so a new colour or
 * opacity rebuilds them all, while a new transform does not.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/render/Renderer.h"
#include "engine/tilemap/TileSheet.h"

namespace engine {

struct TileLayer::Batch {
    TileSheet sheet;
    std::vector<Quad> quads;
};

TileLayer::TileLayer() = default;

TileLayer::~TileLayer() = default;

bool TileLayer::init(TileLayerData data, Size tileSize, const std::vector<TileSheet>& sheets) {
    data_ = std::move(data);
    tileSize_ = tileSize;
    for (const TileSheet& sheet : sheets)
        batches_.push_back({sheet});
    setName(data_.name);
    setVisible(data_.visible);
    setOpacity(toChannel(data_.opacity * 255));
    setPosition(data_.offset);
    return true;
}

void TileLayer::draw(Renderer& renderer, const Transform& toWorld) {
    // An empty `builtTint_` differs from every tint, so the first draw builds as well.
    if (const Color4 tint = premultiplied(displayedColor(), displayedOpacity()); builtTint_ != tint)
        rebuild(tint);
    for (const Batch& batch : batches_)
        if (!batch.quads.empty())
            renderer.drawQuads(batch.quads, {batch.sheet.texture()}, toWorld);
}

void TileLayer::rebuild(Color4 tint) {
    for (Batch& batch : batches_)
        batch.quads.clear();
    for (int row = 0; row < data_.rows; ++row) {
        for (int column = 0; column < data_.columns; ++column) {
            // The backward search needs batches in ascending first GID: with firsts 1 and 101, GID
            // 100 goes to the first and 101 to the second.
            const TileCell cell = data_.tiles[column + row * data_.columns];
            // A GID belongs to the last tileset that begins at or below it.
            const auto batch = std::find_if(batches_.rbegin(), batches_.rend(),
                                            [&](const Batch& each) { return each.sheet.firstGid() <= cell.gid(); });
            // Rows count downward but y runs upward: of 10 rows, row 0 stands 9 tile heights up.
            const Vec2 corner = tileSize_.at({float(column), float(data_.rows - 1 - row)});
            if (batch != batches_.rend() && batch->sheet.holds(cell.gid()))
                batch->quads.push_back(batch->sheet.quadOf(cell, corner, tint));
        }
    }
    builtTint_ = tint;
}

} // namespace engine
