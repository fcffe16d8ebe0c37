#pragma once

/// Layout files and their widgets in the player's language.

#include "core/scene/NodeLookup.h"
#include "core/text/LangManager.h"
#include "engine/widget/Button.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace vq {

/// Builds a layout file with the captions of the current language. Never null.
engine::Panel* loadLocalizedLayout(std::string_view file);

/// Sets a text or a title, in the language's font and at the layout's size plus the language's offset.
void setCaption(engine::Text* text, std::string_view caption, FontType type = FONT_TEXT);
void setCaption(engine::Button* button, std::string_view caption, FontType type = FONT_TEXT);

/// The smallest glyphs, in points, that a text is shrunk to so as to fit its box: below it, the text wraps or is cut.
inline constexpr float READABLE_TEXT_SIZE = 16;

/// Fits a button's title, where it must, into the button less `margin` points on each side: in two lines, or smaller,
/// or cut, as `engine::Label::fit` does.
void shrinkTitleToFit(engine::Button* button, float margin = 12);

/// How long a page that scrolls by itself shows its top, still, before it sets out: long enough to read its first
/// lines.
inline constexpr float SECONDS_AT_THE_TOP = 4;

/// Gives a scroll view the game's thin bar that never hides, `margin` points from its edge.
void showScrollBar(engine::ScrollView* view, float margin = 1);

} // namespace vq
