/*
 * Turns a JSON list of faces, with cells written as comma-separated numbers, into grids keyed by
 * id.
 */
#include "core/data/EmojiGrid.h"

#include "engine/base/Strings.h"
#include "engine/io/Json.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr int FIRST_SPECIAL_EMOJI = 100;

EmojiGrid parseGrid(std::string_view text) {
    EmojiGrid grid{};
    const auto cells = split(text, ',');
    // Cells beyond the 81st are dropped, and missing ones stay 0 from the initialisation above.
    for (std::size_t i = 0; i < std::min(cells.size(), grid.size()); ++i)
        grid[i] = leadingInt(cells[i]);
    return grid;
}

} // namespace

std::map<int, EmojiGrid> readEmojiGrids(JsonView list) {
    std::map<int, EmojiGrid> grids;
    for (const JsonView face : list.items())
        if (!grids.emplace(face["id"].asInt(), parseGrid(face["data"].asString())).second)
            break;
    return grids;
}

int highestOrdinaryEmojiId(const std::map<int, EmojiGrid>& grids) {
    // Ids 3, 12 and 100 give 12; an empty map gives 1.
    int highest = 1;
    for (const auto& [id, grid] : grids)
        if (id < FIRST_SPECIAL_EMOJI)
            highest = std::max(highest, id);
    return highest;
}

} // namespace vq
