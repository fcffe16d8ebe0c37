#pragma once

/// Where a line of English or Chinese may end, and where it had better not.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A space, which may hang beyond the end of a line.
bool isBlankCharacter(char32_t character);

/// Punctuation that never begins a line.
bool isClosingPunctuation(char32_t character);

/// Punctuation that opens or closes.
bool isPunctuation(char32_t character);

/// A Chinese character, as opposed to Chinese punctuation.
bool isChineseCharacter(char32_t character);

/// A Chinese character that writes a number, such as 四 or 百.
bool isChineseNumeral(char32_t character);

/// The marks that end a sentence, after which a line ends best.
bool endsSentence(char32_t character);

/// The marks that end a clause within a sentence.
bool endsClause(char32_t character);

/// After spaces, and after hyphens and slashes before a letter, as in an address; next to Chinese characters; but
/// neither before closing nor after opening punctuation.
bool canBreakBetween(char32_t before, char32_t after);

/// The brackets that hold a Chinese term or title, such as 「路點距離」, which a line should not split.
bool opensTerm(char32_t character);
bool closesTerm(char32_t character);

/// For each character of `text`, whether a word begins there: after a space or a mark, and in a run of Chinese, where
/// the dictionary of the Unicode library finds a word to begin, or where one of the known words begins or ends; inside
/// a known word, none does. Without that library every character begins a word, but for the known words.
std::vector<std::uint8_t> findWordStarts(std::u32string_view text);

/// Words that the dictionary lacks, such as the game's own terms, which a line keeps whole as it does any other word.
/// Replaces those set before.
void setKnownWords(std::span<const std::string> words);

} // namespace engine
