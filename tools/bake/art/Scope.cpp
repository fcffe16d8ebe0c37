/*
 * Keeps a drawing's variables as a stack and expands "{...}" in its text from them. Setting
 * pushes, finding searches from the newest back, and a Block cuts the stack to its former length,
 * so that a hidden outer value shows again.
 */
#include "bake/art/Scope.h"

#include "bake/art/Arithmetic.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

/// Rounded, so that the last bits of a maths library's results never reach a picture.
std::string formatNumber(double number) {
    constexpr double STEPS = 1e4;
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0 and would otherwise
    // print as "-0".
    return fmt::format("{}", std::round(number * STEPS) / STEPS + 0.0);
}

} // namespace

void Scope::set(Variable variable) {
    if (variable.name == "seed")
        random_ = engine::Random(engine::leadingInt(variable.value));
    variables_.push_back(std::move(variable));
}

const std::string* Scope::find(std::string_view name) const {
    const auto found = std::ranges::find(variables_.rbegin(), variables_.rend(), name, &Variable::name);
    return found == variables_.rend() ? nullptr : &found->value;
}

std::string Scope::substitute(std::string_view text) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error(fmt::format("'{}' lacks a closing brace", text));
        const std::string_view inside = engine::trim(text.substr(open + 1, close - open - 1));
        const std::string* value = find(inside);
        result += text.substr(0, open);
        // A variable's name wins; only other text is worked out as arithmetic. The inserted value
        // is not searched for braces again.
        result += value ? *value : formatNumber(evaluate(inside, *this));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace bake
