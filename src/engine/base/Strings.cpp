/*
 * Reads numbers, list items and characters from the front of string views. The number readers
 * share one parser, which narrows the view it is given, and `numberList` builds on `split` and
 * `leadingFloat`. Decoding takes one character at a time until the view is empty. Trimmed and
 * split results point into the caller's text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

template <class Number>
std::errc parseLeading(std::string_view& text, Number& number) {
    // The caller's view is narrowed too: `leadingInt` looks at its first character afterwards. The
    // plus goes because `std::from_chars` accepts only a minus.
    text = trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return std::from_chars(text.data(), text.data() + text.size(), number).ec;
}

// Needs a non-empty `text`. A byte that does not continue the sequence stays in it, so E2 82 41
// reads as U+FFFD and then A.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses a code written with more bytes than it needs: C0 80 gives 0, below the 0x80 that two
    // bytes start from.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < SMALLEST[length] || code > 0x10ffff || surrogate ? REPLACEMENT : code;
}

} // namespace

int leadingInt(std::string_view text, int fallback) {
    int number = 0;
    const std::errc error = parseLeading(text, number);
    // `number` is still 0 here, so the sign in the text picks the limit.
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return error == std::errc{} ? number : fallback;
}

float leadingFloat(std::string_view text, float fallback) {
    float number = 0;
    return parseLeading(text, number) == std::errc{} && std::isfinite(number) ? number : fallback;
}

int saturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The cast is undefined outside the range of int, and NaN would pass through the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // `<=` keeps the empty piece after a last separator: "a," gives "a" and "".
    for (std::size_t begin = 0; !text.empty() && begin <= text.size();) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::vector<float> numberList(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view item : split(text, ','))
        if (const float number = leadingFloat(item, NAN); !std::isnan(number))
            numbers.push_back(number);
    return numbers;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        // U+20AC takes two following bytes: E2, then 82 and AC.
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned LEAD[] = {0, 0xc0, 0xe0, 0xf0};
        bytes += static_cast<char>(LEAD[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
    }
    return bytes;
}

} // namespace engine
