/*
 * Works out nesting from plain indent numbers, judging each line by those around it and keeping no
 * state.
 */
#include "editor/window/Indents.h"

#include "battle/program/ProgramDocument.h"

#include <algorithm>

namespace vq {

int maxIndentAt(std::span<const int> indents, int slot) {
    return slot > 0 ? std::min(indents[slot - 1] + 1, ProgramDocument::MAX_INDENT) : 0;
}

std::vector<int> repairedIndents(std::vector<int> indents) {
    // Goes top down, as each limit comes from the line above once repaired: 0, 3, 3 becomes 0, 1,
    // 2 where MAX_INDENT allows it.
    for (int slot = 0; slot < std::ssize(indents); ++slot)
        indents[slot] = std::min(indents[slot], maxIndentAt(indents, slot));
    return indents;
}

std::vector<int> getLineChildren(std::span<const int> indents, int slot) {
    std::vector<int> children;
    if (slot < 0)
        return children;
    // Ends at the first line no deeper than the parent: for 0, 1, 2, 1, 0, slot 0 has children 1
    // and 3.
    for (int below = slot + 1; below < std::ssize(indents) && indents[below] > indents[slot]; ++below)
        if (indents[below] == indents[slot] + 1)
            children.push_back(below);
    return children;
}

int getDraggingLineIndent(std::span<const int> indents, int slot, int column) {
    return column > 0 && column <= maxIndentAt(indents, slot) ? column : 0;
}

} // namespace vq
