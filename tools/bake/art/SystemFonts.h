#pragma once

/// The installed open fonts that the game ships and that its pictures are lettered in.

#include "bake/Source.h"

namespace bake {

struct SystemFont {
    std::string_view fileName;
    /// The Debian package that has it.
    std::string_view package;
};

inline constexpr SystemFont PLAY_REGULAR{"Play-Regular.ttf", "fonts-play"};
inline constexpr SystemFont PLAY_BOLD{"Play-Bold.ttf", "fonts-play"};
inline constexpr SystemFont JURA_BOLD{"Jura-Bold.otf", "fonts-jura"};
/// Collections of the same design with the forms of each region, one face each: Japan, Korea, mainland China, Taiwan
/// and Hong Kong, then the same again with fixed widths.
inline constexpr SystemFont NOTO_SANS_CJK{"NotoSansCJK-Regular.ttc", "fonts-noto-cjk"};
inline constexpr SystemFont NOTO_SANS_CJK_BOLD{"NotoSansCJK-Bold.ttc", "fonts-noto-cjk"};

/// The font's file; throws when it is not installed.
Path locate(const SystemFont& font);

/// Hides every other font, and the user's font settings, from this process's SVG text.
void useOnlyGameFonts();

} // namespace bake
