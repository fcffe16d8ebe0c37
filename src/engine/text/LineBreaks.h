#pragma once

/// Where a line of English or Chinese may end.

namespace engine {

/// A space, which may hang beyond the end of a line.
bool isBlankCharacter(char32_t character);

/// Punctuation that never begins a line.
bool isClosingPunctuation(char32_t character);

/// Punctuation that opens or closes.
bool isPunctuation(char32_t character);

/// A Chinese character, as opposed to Chinese punctuation.
bool isChineseCharacter(char32_t character);

/// After spaces and hyphens, and next to Chinese characters; but neither before closing nor after opening punctuation.
bool canBreakBetween(char32_t before, char32_t after);

/// The brackets that hold a Chinese term or title, such as 「路點距離」, which a line should not split.
bool opensTerm(char32_t character);
bool closesTerm(char32_t character);

} // namespace engine
