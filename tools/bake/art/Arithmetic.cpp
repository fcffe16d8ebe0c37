/*
 * Evaluates a formula by recursive descent, computing while it reads and building no tree. `sum`
 * calls `product`, which calls `factor`, and this nesting makes `*`, `/` and `%` bind tighter than
 * `+` and `-`. They share `rest_`, the text not yet read, and take from its front. Variables and
 * random numbers come from the scope.
 */
#include "bake/art/Arithmetic.h"

#include "bake/art/Scope.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

class Parser {
public:
    Parser(std::string_view formula, Scope& scope) : formula_(formula), rest_(formula), scope_(scope) {}

    double whole() {
        const double value = sum();
        // The last `takeOneOf` has already trimmed the blanks, so whatever remains is a real
        // leftover: "2 3" stops here at "3".
        if (!rest_.empty())
            fail(fmt::format("unexpected '{}'", rest_));
        // Dividing by zero or taking the root of a negative number throws nothing by itself; the
        // infinity or NaN is caught here if it lasts to the end.
        if (!std::isfinite(value))
            fail("the result is not a number");
        return value;
    }

private:
    double sum() {
        double value = product();
        // Looping makes equal ranks group from the left: 10 - 4 - 3 gives 3, where recursion on
        // the right side would give 9.
        while (const char sign = takeOneOf("+-"))
            value += sign == '+' ? product() : -product();
        return value;
    }

    double product() {
        double value = factor();
        while (const char sign = takeOneOf("*/%")) {
            const double operand = factor();
            value = sign == '*' ? value * operand : sign == '/' ? value / operand : std::fmod(value, operand);
        }
        return value;
    }

    double factor() {
        if (takeOneOf("-"))
            return -factor();
        if (takeOneOf("("))
            return sumBefore(")");
        // The two attempts above have trimmed leading blanks, which `from_chars` would not skip.
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front())))
            return takeNumber(rest_);

        const auto isInName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
        const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, isInName));
        rest_.remove_prefix(name.size());
        if (takeOneOf("("))
            return call(name);

        const std::string* value = scope_.find(name);
        if (!value)
            fail(fmt::format("no variable '{}'", name));
        // Works on a copy because `takeNumber` moves its argument on, and `rest_` must stay behind
        // the name. Text after the number is ignored, so a value of "12px" counts as 12.
        std::string_view digits = *value;
        return takeNumber(digits);
    }

    double call(std::string_view function) {
        if (function == "sin")
            return std::sin(sumBefore(")") * RADIANS_PER_DEGREE);
        if (function == "cos")
            return std::cos(sumBefore(")") * RADIANS_PER_DEGREE);
        if (function == "abs")
            return std::abs(sumBefore(")"));
        if (function == "floor")
            return std::floor(sumBefore(")"));
        if (function == "sqrt")
            return std::sqrt(sumBefore(")"));

        // Separate statements fix the order: the arguments must be read from left to right, which
        // C++ does not promise inside one call.
        const double first = sumBefore(",");
        const double second = sumBefore(")");
        if (function == "pow")
            return std::pow(first, second);
        if (function == "min")
            return std::min(first, second);
        if (function == "max")
            return std::max(first, second);
        // Spreads `unit()` between the two bounds: in rand(-1, 1), a unit of 0.25 gives -1 + 2 *
        // 0.25 = -0.5.
        if (function == "rand")
            return first + (second - first) * scope_.random().unit();
        fail(fmt::format("no function '{}'", function));
    }

    double sumBefore(std::string_view sign) {
        const double value = sum();
        if (!takeOneOf(sign))
            fail(fmt::format("expected '{}'", sign));
        return value;
    }

    double takeNumber(std::string_view& text) const {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc())
            fail(fmt::format("expected a number at '{}'", text));
        text.remove_prefix(end - text.data());
        return number;
    }

    /// The next character when it is one of `signs`; else 0.
    char takeOneOf(std::string_view signs) {
        rest_ = engine::trim(rest_);
        if (rest_.empty() || signs.find(rest_.front()) == signs.npos)
            return 0;
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{} in {{{}}}", reason, formula_));
    }

    std::string_view formula_;
    std::string_view rest_;
    Scope& scope_;
};

} // namespace

double evaluate(std::string_view formula, Scope& scope) {
    return Parser(formula, scope).whole();
}

} // namespace bake
