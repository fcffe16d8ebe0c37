#pragma once

#include "core/chips/ChipInfo.h"

#include <string>
#include <string_view>

namespace vq {

enum ChipFaceStyle { FACE_ICON, FACE_ICON_TEXT, FACE_TEXT };

/// What a chip shows of itself: an icon, a summary of its parameters, or both.
struct ChipFace {
    ChipFaceStyle style = FACE_TEXT;
    std::string_view icon; ///< A frame of the chip sheet.
    std::string text;      ///< In the current language.

    static ChipFace of(const ChipInfo& chip);

    bool operator==(const ChipFace&) const = default;
};

} // namespace vq
