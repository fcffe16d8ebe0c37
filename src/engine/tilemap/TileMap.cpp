/*
 * Builds a node tree from a TMX file. `init` loads the plain data, makes one sheet for each
 * tileset, then hands each layer's cells and all the sheets to a `TileLayer` child. Any failure
 * returns false before a child is added. The rest of the data stays here to answer queries.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Report.h"
#include "engine/tilemap/TileSheet.h"

namespace engine {

bool TileMap::init(std::string_view path) {
    std::optional<TileMapData> loaded = loadTileMapData(path);
    if (!loaded)
        return false;
    data_ = std::move(*loaded);
    setContentSize(data_.pixelSize());

    // The sheets keep the tilesets' ascending first GID, which `TileLayer` relies on to match
    // cells to sheets.
    std::vector<TileSheet> sheets;
    int pixels = 0;
    for (const Tileset& tileset : data_.tilesets) {
        std::optional<TileSheet> sheet = TileSheet::load(tileset);
        if (!sheet)
            return false;
        // A few bytes of a downloaded map could otherwise ask for the largest picture once for every tileset.
        pixels += sheet->texture()->pixelWidth() * sheet->texture()->pixelHeight();
        if (pixels > Image::MAX_PIXELS) {
            reportProblem(path, "the tilesets' pictures are too large together");
            return false;
        }
        sheets.push_back(std::move(*sheet));
    }

    int z = 0;
    // `std::exchange` leaves `data_.layers` empty, so the cells live only in the children.
    for (TileLayerData& layerData : std::exchange(data_.layers, {})) {
        auto* layer = make<TileLayer>(std::move(layerData), data_.tileSize, sheets);
        layer->setContentSize(contentSize());
        addChild(layer, z++);
    }
    return true;
}

TileLayer* TileMap::layer(std::string_view name) const {
    // A child of that name that is not a tile layer also gives null.
    return dynamic_cast<TileLayer*>(childByName(name));
}

std::span<const Properties> TileMap::objects(std::string_view group) const {
    const auto found = std::ranges::find(data_.objectGroups, group, &ObjectGroup::name);
    return found == data_.objectGroups.end() ? std::span<const Properties>() : found->objects;
}

} // namespace engine
