#pragma once

/// The rules of nesting. A program is a flat list of lines; a line is nested in the nearest one above it that is
/// indented less.

#include <span>
#include <vector>

namespace vq {

/// The deepest indent that the line at `slot` may have: 0 for the first, else one more than the line above, but no
/// deeper than a stored program keeps.
[[nodiscard]] int maxIndentAt(std::span<const int> indents, int slot);

/// Pulls every line that is too deep back to the deepest indent it may have.
[[nodiscard]] std::vector<int> repairedIndents(std::vector<int> indents);

/// The slots of the lines nested directly in the one at `slot`; none for a slot outside the list.
[[nodiscard]] std::vector<int> getLineChildren(std::span<const int> indents, int slot);

/// The indent of a line that is held at `slot` over the indent `column`. Too far to the right counts as not nested.
[[nodiscard]] int getDraggingLineIndent(std::span<const int> indents, int slot, int column);

} // namespace vq
