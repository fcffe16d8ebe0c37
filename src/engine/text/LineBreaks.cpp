#include "engine/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view CLOSING = U",.;:!?%)]}，。、；：！？％）］｝】〕》〉」』”’…—·～°";
constexpr std::u32string_view OPENING = U"([{（［｛【〔《〈「『“‘";
constexpr std::u32string_view TERM_OPENING = U"「『“《〈";
constexpr std::u32string_view TERM_CLOSING = U"」』”》〉";

bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFE30 && character <= 0xFE4F) || (character >= 0xFF00 && character <= 0xFFFC) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool isLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

} // namespace

bool isBlankCharacter(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool isClosingPunctuation(char32_t character) {
    return CLOSING.find(character) != std::u32string_view::npos;
}

bool isPunctuation(char32_t character) {
    return isClosingPunctuation(character) || OPENING.find(character) != std::u32string_view::npos;
}

bool isChineseCharacter(char32_t character) {
    return isIdeographic(character) && !isPunctuation(character) && !isBlankCharacter(character);
}

bool opensTerm(char32_t character) {
    return TERM_OPENING.find(character) != std::u32string_view::npos;
}

bool closesTerm(char32_t character) {
    return TERM_CLOSING.find(character) != std::u32string_view::npos;
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlankCharacter(after) || isClosingPunctuation(after) || OPENING.find(before) != std::u32string_view::npos)
        return false;
    return isBlankCharacter(before) || isIdeographic(before) || isIdeographic(after) ||
           (before == U'-' && isLetter(after));
}

} // namespace engine
