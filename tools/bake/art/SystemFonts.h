#pragma once

/// The installed open fonts that the game ships and that its pictures are lettered in (`vq::FONT_FILES`).

#include "bake/Source.h"
#include "core/text/Fonts.h"

namespace bake {

/// The font's file; throws when it is not installed.
Path locate(const vq::FontFile& font);

/// The installed file of a file in res/fonts; throws when it is not one of the game's fonts.
Path locate(std::string_view nameInRes);

/// Throws when the face's file lacks a face of its family and style.
void checkFace(const vq::NamedFace& face);

/// Hides every other font, and the user's font settings, from this process's SVG text.
void useOnlyGameFonts();

} // namespace bake
