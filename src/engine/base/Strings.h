#pragma once

/// Reading numbers and characters out of text. Nothing here depends on the locale or throws.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole number that `text` begins with (after blanks), held within the range of int; else `fallback`.
int leadingInt(std::string_view text, int fallback = 0);

/// The finite number that `text` begins with (after blanks); else `fallback`.
float leadingFloat(std::string_view text, float fallback = 0);

/// `value` cut towards zero and held within the range of int; 0 for NaN.
int saturateToInt(double value);

std::string_view trim(std::string_view text);

/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The numbers of a comma-separated list. An item that does not begin with one is left out.
std::vector<float> numberList(std::string_view text);

/// A malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
