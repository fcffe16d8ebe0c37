#pragma once

#include "core/chips/ChipInfo.h"

namespace engine {
class Node;
}

namespace vq {

class FlatButtonBox;

/// The five panels of the parameter editor's layout, and the controls that each chip gets in them. The controls answer
/// by their events. The nodes belong to the layout.
class ParameterPanels {
public:
    /// Finds the panels below `layoutRoot`, captions them and hides them.
    void bind(engine::Node* layoutRoot);

    /// Shows the chip's panel, if it has one, with new controls, and gives the height that they need. A slider reports
    /// its value at once, which brings the chip's into its range. A box of modes may reach up to `extraRoom` past the
    /// panel (`overhang`).
    float show(ChipInfo& chip, float extraRoom);
    /// Hangs the panel on show from the layout's marker; follows a resize of the dialog.
    void place() const;
    /// Writes a waypoint distance condition on its button.
    void showExpression(const ChipInfo& chip) const;

    /// The first box of the panel on show; null when it has none.
    [[nodiscard]] FlatButtonBox* firstBox() const;
    /// How far that box reaches past the panel's right edge.
    [[nodiscard]] float overhang() const;

private:
    /// From the box's holder to the panel's right edge.
    [[nodiscard]] float boxRoom() const;

    engine::Node* root_ = nullptr;
    engine::Node* shown_ = nullptr;
};

} // namespace vq
