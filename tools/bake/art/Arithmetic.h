#pragma once

#include <string_view>

namespace bake {

class Scope;

/// The value of a formula such as "r * cos(i * 30) + rand(-1, 1)"; throws `std::runtime_error` when it has none.
double evaluate(std::string_view formula, Scope& scope);

} // namespace bake
