#pragma once

#include "engine/tilemap/TileLayer.h"

#include <span>

namespace engine {

/// A TMX map as a node whose children are its tile layers, at z 0, 1, 2 and so on in file order. Its origin is its
/// lower left corner, and a map pixel is a point.
class TileMap : public Node {
public:
    /// Null, with the reason reported as a problem, when the map is refused (see `loadTileMapData`).
    static TileMap* create(std::string_view path) { return make<TileMap>(path); }
    bool init(std::string_view path);

    [[nodiscard]] int columns() const { return data_.columns; }
    [[nodiscard]] int rows() const { return data_.rows; }
    [[nodiscard]] Size tileSize() const { return data_.tileSize; }
    [[nodiscard]] const Properties& properties() const { return data_.properties; }

    /// The first layer of that name; null when there is none.
    [[nodiscard]] TileLayer* layer(std::string_view name) const;
    /// The objects of the first group of that name, in file order; none when there is no such group.
    [[nodiscard]] std::span<const Properties> objects(std::string_view group) const;

private:
    TileMapData data_; ///< Its layers have moved into the children.
};

} // namespace engine
