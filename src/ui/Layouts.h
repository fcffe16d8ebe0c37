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

/// Scales a button's title down, where it must, to leave `margin` points free on each side.
void shrinkTitleToFit(engine::Button* button, float margin = 12);

/// How long a page that scrolls by itself shows its top, still, before it sets out: long enough to read its first
/// lines.
inline constexpr float SECONDS_AT_THE_TOP = 4;

/// Gives a scroll view the game's thin bar that never hides, `margin` points from its edge.
void showScrollBar(engine::ScrollView* view, float margin = 1);

} // namespace vq
