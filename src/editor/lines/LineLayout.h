#pragma once

namespace vq {

/// The widths of what a line shows beside its chips, in points; 0 for what it lacks or hides.
struct LineParts {
    float handle = 0;
    float conditionLabel = 0;
    float addCondition = 0;
    float commandLabel = 0;
    float addCommand = 0;
};

/// Where the two sections of a line stand, in points from its left end.
struct LineLayout {
    /// A label, its chips and their add button.
    struct Section {
        float labelX = 0; ///< Centres.
        float addX = 0;
        float chipsLeft = 0;
        int chipCount = 0;

        [[nodiscard]] float chipX(int slot) const;
        /// The nearest slot; -1 to the right of a section without chips.
        [[nodiscard]] int slotAt(float x) const;
    };

    static LineLayout of(const LineParts& parts, int conditionCount, int commandCount);

    Section conditions;
    Section commands;
    float width = 0;
};

} // namespace vq
