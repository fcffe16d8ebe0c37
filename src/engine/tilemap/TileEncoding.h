#pragma once

/// The ways in which a TMX file writes a layer's tiles as text.

#include "engine/tilemap/TileMapData.h"

#include <stdexcept>

namespace engine {

/// Why a map is refused. It never leaves `loadTileMapData`.
struct TileMapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// `encoding` is "csv" or "base64"; `compression` is empty, "zlib", "gzip" or "zstd". Throws `TileMapError` unless the
/// text holds exactly `count` tiles, and never unpacks more than that.
std::vector<TileCell> decodeTiles(std::string_view text, std::string_view encoding, std::string_view compression,
                                  std::size_t count);

} // namespace engine
