/*
 * Interprets the control markup while the tree is walked, leaving the tree itself unchanged.
 * `walkChildren` sends each child through `applyDirectives`, which checks the conditions first and
 * then sets variables, repeats the content or hands the node to the visitor. A visitor that calls
 * `walkChildren` again carries the directives deeper. The scope is shared along the way, so a
 * `<let>` acts on the siblings after it.
 */
#include "bake/art/Directives.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

// The fallback that tells `appendRange` no number was found; a range can therefore not start at
// this value.
constexpr int NOT_A_NUMBER = -1'000'000;

/// Appends `word`, or the numbers it stands for when it is a range.
void appendRange(std::vector<std::string>& values, const std::string& word) {
    const std::size_t dots = word.find("..");
    const int first = engine::leadingInt(word, NOT_A_NUMBER);
    if (dots == word.npos || first == NOT_A_NUMBER)
        return values.push_back(word);

    // A range whose end is below its start adds nothing.
    const int last = engine::leadingInt(word.substr(dots + 2), NOT_A_NUMBER);
    // A leading zero asks for padding to the width of the first number: "08..11" gives 08, 09, 10
    // and 11, while "8..11" starts with a plain 8.
    const std::size_t digits = word.front() == '0' ? dots : 1;
    for (int number = first; number <= last; ++number)
        values.push_back(fmt::format("{:0{}}", number, digits));
}

std::vector<std::string> listOf(const std::string& text) {
    std::vector<std::string> values;
    // A bar anywhere makes bars the only separators, so that values may hold blanks. Ranges are
    // then left as they are: "a b|1..3" gives "a b" and "1..3".
    if (text.find('|') != text.npos) {
        for (const std::string_view value : engine::split(text, '|'))
            values.emplace_back(engine::trim(value));
    } else {
        for (const std::string& word : wordsOf(text))
            appendRange(values, word);
    }
    return values;
}

// Without " in ", any text but nothing and "0" holds. With it, the left side must equal a listed
// value as text: "3 in 1..5" holds, but "3 in 01..05" does not.
bool holds(const std::string& condition) {
    constexpr std::string_view IN = " in ";
    const std::size_t in = condition.find(IN);
    const std::string_view value = engine::trim(std::string_view(condition).substr(0, in));
    if (in == condition.npos)
        return !value.empty() && value != "0";
    return std::ranges::count(listOf(condition.substr(in + IN.size())), value) > 0;
}

bool isKept(pugi::xml_node node, Scope& scope) {
    const pugi::xml_attribute required = node.attribute("if");
    const pugi::xml_attribute forbidden = node.attribute("unless");
    // A missing attribute differs from an empty one: without `if` the node stays, but an `if` that
    // comes out empty drops it.
    return (!required || holds(scope.substitute(required.value()))) &&
           (!forbidden || !holds(scope.substitute(forbidden.value())));
}

void repeat(pugi::xml_node each, Scope& scope, const Visitor& visit) {
    // The lists are worked out once, before the first pass, so nothing set during a pass can
    // change them. A vector keeps the order of the attributes.
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    for (const pugi::xml_attribute attribute : each.attributes()) {
        if (!isCondition(attribute))
            lists.emplace_back(attribute.name(), listOf(scope.substitute(attribute.value())));
    }
    if (lists.empty())
        throw std::runtime_error("<each> needs a list");

    // The first list sets the number of passes and the others must match it, since they advance
    // together. Empty lists are allowed and repeat nothing.
    const std::size_t count = lists.front().second.size();
    for (const auto& [name, values] : lists) {
        if (values.size() == count)
            continue;
        throw std::runtime_error(
            fmt::format("'{}' has {} values, but '{}' has {}", name, values.size(), lists.front().first, count));
    }
    for (std::size_t index = 0; index < count; ++index) {
        const Scope::Block block(scope);
        // The `true` marks these as variants, which `classesOf` also turns into classes of the
        // picture.
        for (const auto& [name, values] : lists)
            scope.set({name, values[index], true});
        walkChildren(each, scope, visit);
    }
}

} // namespace

void applyDirectives(pugi::xml_node node, Scope& scope, const Visitor& visit) {
    try {
        if (!isKept(node, scope))
            return;
        if (isNamed(node, "let")) {
            setVariables(node, scope);
        } else if (isNamed(node, "each")) {
            repeat(node, scope, visit);
        } else {
            visit(node);
        }
    } catch (const MarkupError&) {
        // This error already names the innermost node; wrapping it again at each level would move
        // the blame to an outer element.
        throw;
    } catch (const std::runtime_error& error) {
        throw MarkupError(node, error.what());
    }
}

void walkChildren(pugi::xml_node parent, Scope& scope, const Visitor& visit) {
    for (const pugi::xml_node child : parent.children())
        applyDirectives(child, scope, visit);
}

// Attributes are taken in order, so a later one can use the variable that an earlier one has just
// set. `href` is skipped because a `<paste>` uses it to name its definition.
void setVariables(pugi::xml_node element, Scope& scope) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (isCondition(attribute) || attribute.name() == std::string_view("href"))
            continue;
        scope.set({attribute.name(), scope.substitute(attribute.value())});
    }
}

bool isCondition(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "if" || name == "unless";
}

bool isNamed(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    // Runs of spaces leave empty pieces, which are dropped.
    for (const std::string_view word : engine::split(text, ' ')) {
        if (!word.empty())
            words.emplace_back(word);
    }
    return words;
}

} // namespace bake
