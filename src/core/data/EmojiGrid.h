#pragma once

#include <array>
#include <map>

namespace engine {
class JsonView;
}

namespace vq {

inline constexpr int EMOJI_SIDE = 9;

/// One face of the assistant, top row first; a cell that is not 0 is lit.
using EmojiGrid = std::array<int, EMOJI_SIDE * EMOJI_SIDE>;

/// The faces of a list of {"id", "data"}, up to the first id that repeats.
std::map<int, EmojiGrid> readEmojiGrids(engine::JsonView list);

/// The highest id of an ordinary face, and at least 1. Faces from 100 on are for special occasions.
int highestOrdinaryEmojiId(const std::map<int, EmojiGrid>& grids);

} // namespace vq
