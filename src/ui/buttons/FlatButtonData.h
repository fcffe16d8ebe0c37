#pragma once

#include <string>

namespace vq {

enum FlatButtonStyle : int { FLAT_BLUE, FLAT_GREEN, FLAT_CYAN, FLAT_RED, FLAT_WHITE };

/// One choice of a `FlatButtonBox`. Empty texts mean none.
struct FlatButtonData {
    /// The value that the choice stands for.
    int id = 0;
    FlatButtonStyle colourStyle = FLAT_BLUE;
    bool selected = false;
    bool hasEditButton = false;
    bool isNew = false;
    std::string text;
    /// A second line under the caption, cut short after six characters.
    std::string dataLabel;
    std::string iconImage;
};

} // namespace vq
