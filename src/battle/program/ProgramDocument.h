#pragma once

#include "core/chips/ChipInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class ChipCatalogue;

struct ProgramChip {
    /// The chip's number within its document, by which the live view knows it.
    int uid = 0;
    /// Blank, with id 0, for a chip that the catalogue lacks.
    ChipInfo info;

    bool operator==(const ProgramChip&) const = default;
};

struct ProgramLine {
    /// A line is nested under the nearest line above it that has a smaller indent.
    int indent = 0;
    std::vector<ProgramChip> conditions;
    std::vector<ProgramChip> commands;
    /// Whether the stored line has a list of nested lines, be it empty.
    bool hasChildren = false;

    [[nodiscard]] int chipCount() const { return static_cast<int>(conditions.size() + commands.size()); }
    bool operator==(const ProgramLine&) const = default;
};

/// A robot's program as a plain value: its lines from top to bottom. The editor and the robots both read programs
/// through it, and its text is the form in which they are stored.
struct ProgramDocument {
    /// Lines nested deeper are dropped on reading, which bounds every recursion over a program.
    static constexpr int MAX_INDENT = 120;

    /// Nothing unless `text` is a JSON object. Below that any input is accepted: a value of the wrong type counts as
    /// missing, and a missing parameter is the catalogue's.
    static std::optional<ProgramDocument> parse(std::string_view text, const ChipCatalogue& catalogue);

    /// Compact JSON, the same bytes for the same program. It numbers the chips from 0, whatever their `uid`: line by
    /// line, conditions before commands.
    [[nodiscard]] std::string text() const;

    /// Every chip, the blank ones too.
    [[nodiscard]] int chipCount() const;
    /// The lines that hold a chip.
    [[nodiscard]] int lineCount() const;

    bool operator==(const ProgramDocument&) const = default;

    std::vector<ProgramLine> lines;
};

} // namespace vq
