#pragma once

/// Sets of small numbers, which are bits in memory and [{"id": 3}, ...] in a save file.

#include "core/save/Paths.h"
#include "engine/io/Json.h"

#include <string_view>
#include <vector>

namespace vq {

/// Skips the entries without a number.
std::vector<int> readIdList(engine::JsonView list);

/// Replaces the saved set `key` of a file.
void writeIdList(PathId file, std::string_view key, const std::vector<int>& ids);

/// The indices of the set bits of a bitset or a vector of bool.
template <class Bits>
std::vector<int> idsOfBits(const Bits& bits) {
    std::vector<int> ids;
    for (std::size_t id = 0; id < bits.size(); ++id)
        if (bits[id])
            ids.push_back(static_cast<int>(id));
    return ids;
}

/// Sets bit `id`; false when it is out of range or was already set.
template <class Bits>
bool setNewBit(Bits& bits, int id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= bits.size() || bits[index])
        return false;
    bits[index] = true;
    return true;
}

} // namespace vq
