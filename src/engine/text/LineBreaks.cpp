/*
 * Decides where a line of English or Chinese may break, by classing characters and by finding
 * where words begin. Fixed sets of marks answer the simple questions, and the break rule combines
 * them. Word starts come from the ICU word iterator and are then overruled by the known words,
 * which stay until they are set again. The iterator and the known words are shared between calls,
 * so calls from several threads would have to take turns.
 */
#include "engine/text/LineBreaks.h"

#include "engine/base/Strings.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr std::u32string_view CLOSING = U",.;:!?%)]}，。、；：！？％）］｝】〕》〉」』”’…—·～°";
constexpr std::u32string_view OPENING = U"([{（［｛【〔《〈「『“‘";
constexpr std::u32string_view TERM_OPENING = U"「『“《〈";
constexpr std::u32string_view TERM_CLOSING = U"」』”》〉";
constexpr std::u32string_view SENTENCE_ENDS = U".!?。！？…";
constexpr std::u32string_view CLAUSE_ENDS = U",;:，、；：";
constexpr std::u32string_view NUMERALS = U"〇零一二两兩三四五六七八九十百千万萬亿億";

bool isIdeographic(char32_t character) {
    // These ranges also take in Chinese punctuation and the wide space, so `isChineseCharacter`
    // has to take marks and blanks out again.
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFE30 && character <= 0xFE4F) || (character >= 0xFF00 && character <= 0xFFFC) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool isLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool contains(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

/// The dictionary word iterator, made once: making one reads its rules and dictionaries.
icu::BreakIterator* wordIterator() {
    static const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale("zh"), status));
        // Stays null for good if ICU cannot make it, and `findWordStarts` then does without.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

/// Longest first, so that a word that holds a shorter one keeps it whole.
std::vector<std::u32string>& knownWords() {
    static std::vector<std::u32string> words;
    return words;
}

void markKnownWords(std::u32string_view text, std::vector<std::uint8_t>& starts) {
    std::vector<std::uint8_t> taken(text.size());
    for (const std::u32string& word : knownWords()) {
        for (std::size_t at = text.find(word); at != std::u32string_view::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            // A stretch claimed by an earlier word is left alone, so with 路點距離 and 距離 both known,
            // the shorter does not split the longer.
            if (std::any_of(taken.begin() + static_cast<std::ptrdiff_t>(at),
                            taken.begin() + static_cast<std::ptrdiff_t>(end), [](std::uint8_t t) { return t != 0; }))
                continue;
            std::fill(taken.begin() + static_cast<std::ptrdiff_t>(at), taken.begin() + static_cast<std::ptrdiff_t>(end),
                      1);
            // In a text of five characters with a known word at 1 to 3, the starts at 2 and 3 are
            // wiped and those at 1 and 4 set. As claimed words never overlap, no later word undoes
            // this.
            std::fill(starts.begin() + static_cast<std::ptrdiff_t>(at),
                      starts.begin() + static_cast<std::ptrdiff_t>(end), 0);
            starts[at] = 1;
            if (end < text.size())
                starts[end] = 1;
        }
    }
}

} // namespace

void setKnownWords(std::span<const std::string> words) {
    std::vector<std::u32string>& known = knownWords();
    known.clear();
    // A word of one character has nothing to keep whole, and an empty one would match at the very
    // end of a text, past the last entry of `starts`.
    for (const std::string& word : words)
        if (std::u32string decoded = decodeUtf8(word); decoded.size() > 1)
            known.push_back(std::move(decoded));
    // The second key puts equal words side by side, which `unique` needs to drop duplicates.
    std::ranges::sort(known, [](const std::u32string& a, const std::u32string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    known.erase(std::unique(known.begin(), known.end()), known.end());
}

bool isBlankCharacter(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool isClosingPunctuation(char32_t character) {
    return contains(CLOSING, character);
}

bool isPunctuation(char32_t character) {
    return isClosingPunctuation(character) || contains(OPENING, character);
}

bool isChineseCharacter(char32_t character) {
    return isIdeographic(character) && !isPunctuation(character) && !isBlankCharacter(character);
}

bool isChineseNumeral(char32_t character) {
    return contains(NUMERALS, character);
}

bool endsSentence(char32_t character) {
    return contains(SENTENCE_ENDS, character);
}

bool endsClause(char32_t character) {
    return contains(CLAUSE_ENDS, character);
}

bool opensTerm(char32_t character) {
    return contains(TERM_OPENING, character);
}

bool closesTerm(char32_t character) {
    return contains(TERM_CLOSING, character);
}

bool canBreakBetween(char32_t before, char32_t after) {
    // This refusal comes first and beats the rest: 好 and a following ， stay together although both
    // count as ideographic. After a hyphen between Latin characters only a letter allows a break,
    // so "a-b" can part and "3-4" cannot.
    if (isBlankCharacter(after) || isClosingPunctuation(after) || contains(OPENING, before))
        return false;
    return isBlankCharacter(before) || isIdeographic(before) || isIdeographic(after) ||
           ((before == U'-' || before == U'/') && isLetter(after));
}

std::vector<std::uint8_t> findWordStarts(std::u32string_view text) {
    std::vector<std::uint8_t> starts(text.size(), 1);
    icu::BreakIterator* iterator = wordIterator();
    if (!iterator || text.empty()) {
        markKnownWords(text, starts);
        return starts;
    }
    // The iterator counts in UTF-16 units; each character remembers where it begins among them.
    icu::UnicodeString units;
    std::vector<std::int32_t> characterAt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        units.append(static_cast<UChar32>(text[i]));
        // A character above U+FFFF takes two units, and both point back to it: for A, U+20000, B
        // the entries are 0, 1, 1, 2, so a boundary at unit 3 marks character 2.
        characterAt.resize(static_cast<std::size_t>(units.length()), static_cast<std::int32_t>(i));
    }
    std::ranges::fill(starts, 0);
    iterator->setText(units);
    // The last boundary is the end of the text, where no character begins, so it is left out.
    for (std::int32_t at = iterator->first(); at != icu::BreakIterator::DONE && at < units.length();
         at = iterator->next())
        starts[static_cast<std::size_t>(characterAt[static_cast<std::size_t>(at)])] = 1;
    markKnownWords(text, starts);
    return starts;
}

} // namespace engine
