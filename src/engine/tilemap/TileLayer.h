#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/TileMapData.h"

#include <memory>

namespace engine {

class TileSheet;

/// One grid of tiles of a `TileMap`, drawn in one call for each tileset. Row 0 is the top row.
class TileLayer : public Node {
public:
    TileLayer();
    ~TileLayer() override;
    bool init(TileLayerData data, Size tileSize, const std::vector<TileSheet>& sheets);

    /// Without the flip flags; 0 for an empty cell and outside the map.
    [[nodiscard]] int gidAt(int column, int row) const {
        return contains(column, row) ? data_.tiles[column + row * data_.columns].gid() : 0;
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Batch;

    [[nodiscard]] bool contains(int column, int row) const {
        return column >= 0 && column < data_.columns && row >= 0 && row < data_.rows;
    }
    void rebuild(Color4 tint);

    TileLayerData data_;
    Size tileSize_;
    std::vector<Batch> batches_;
    std::optional<Color4> builtTint_; ///< Empty until the batches are built.
};

} // namespace engine
