/*
 * Checks a tree of nodes against a table of the keys each type takes and the kind of value each
 * key needs, and reads the lengths used for placing. `findLayoutFault` and `faultWithin` call each
 * other down the tree. The first fault ends the walk, and each level puts its node's name in front
 * of the message on the way back. No state is kept between calls.
 */
#include "engine/widget/LayoutFormat.h"

#include "engine/base/ColorText.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

/// A kind of value: how to tell it, and how to ask for it.
struct Kind {
    bool (*accepts)(JsonView);
    std::string_view description;
};

bool isNumber(JsonView value) {
    return value.isNumber();
}

bool isListOf(JsonView value, std::size_t count, bool (*accepts)(JsonView)) {
    // The count must match exactly: three numbers are no pair.
    return value.isArray() && value.size() == count && std::ranges::all_of(value.items(), accepts);
}

// Compares whole words, so "Text" is among "Text TextField" but not among "TextField".
bool isAmong(std::string_view word, std::string_view words) {
    const auto list = split(words, ' ');
    return std::ranges::find(list, word) != list.end();
}

bool isLength(JsonView value) {
    return parseLength(value).has_value();
}

bool isCaption(JsonView value) {
    return value.isString() ||
           (value.isObject() && value.size() > 0 &&
            std::ranges::all_of(value.members(), [](auto& entry) { return entry.value.isString(); }));
}

// The loader creates a node by its type's name without a further test, so each name here needs an
// entry in its table of classes.
constexpr std::string_view TYPES = "Panel ScrollView ListView Button CheckBox Slider ImageView Text TextField";

constexpr Kind NUMBER{isNumber, "a number"};
constexpr Kind FLAG{[](JsonView v) { return v.isBool(); }, "true or false"};
constexpr Kind WORD{[](JsonView v) { return v.isString(); }, "a text"};
constexpr Kind CAPTION{isCaption, "a text, or an object of texts by language"};
constexpr Kind COLOR{[](JsonView v) { return parseColor(v.asString()).has_value(); }, "#rrggbb or #rrggbbaa"};
constexpr Kind PAIR{[](JsonView v) { return isListOf(v, 2, isNumber); }, "two numbers"};
constexpr Kind LENGTHS{[](JsonView v) { return isListOf(v, 2, isLength); }, R"(two lengths such as 40 or "100%-40")"};
constexpr Kind SLICE{[](JsonView v) { return v.isBool() || isListOf(v, 4, isNumber); }, "true, false or four numbers"};
constexpr Kind ALIGN{[](JsonView v) { return isAmong(v.asString(), "left center right"); }, "left, center or right"};
constexpr Kind VALIGN{[](JsonView v) { return isAmong(v.asString(), "top center bottom"); }, "top, center or bottom"};
constexpr Kind LIST{[](JsonView v) { return v.isArray(); }, "a list"};

struct Properties {
    std::string_view types;
    std::string_view keys;
    const Kind& kind;
};

constexpr std::string_view PANELS = "Panel ScrollView ListView";
constexpr std::string_view TEXTS = "Text TextField";

// A row holds for every pairing of its types and keys. The first row that fits decides, so a
// second row for the same pair would have no effect.
constexpr Properties PROPERTIES[] = {
    {TYPES, "type class name", WORD},
    {TYPES, "at size", LENGTHS},
    {TYPES, "anchor", PAIR},
    {TYPES, "z scale rotation opacity", NUMBER},
    {TYPES, "visible touch enabled", FLAG},
    {TYPES, "tint", COLOR},
    {TYPES, "children", LIST},
    {PANELS, "fill", COLOR},
    {PANELS, "clip", FLAG},
    {"Panel ScrollView ListView Button CheckBox Slider ImageView", "image", CAPTION},
    {"Panel ScrollView ListView Button ImageView", "slice", SLICE},
    {"ScrollView", "inner", PAIR},
    {"ScrollView", "horizontal", FLAG},
    {"ScrollView ListView", "bar", COLOR},
    {"ListView Text", "spacing", NUMBER},
    {"ListView Text TextField", "align", ALIGN},
    {"Button", "hover pressed disabled", CAPTION},
    {"Button", "pressedColor disabledColor", COLOR},
    {"Button Text TextField", "text font", CAPTION},
    {"Button Text TextField", "fontSize", NUMBER},
    {"Button Text TextField", "color", COLOR},
    {TEXTS, "valign", VALIGN},
    {"Text", "outline", COLOR},
    {"Text", "outlineWidth", NUMBER},
    {"TextField", "placeholder", CAPTION},
    {"TextField", "maxLength", NUMBER},
    {"CheckBox", "checked", CAPTION},
    {"CheckBox", "selected", FLAG},
    {"Slider", "progress ball ballPressed", CAPTION},
    {"Slider", "percent", NUMBER},
    {"ImageView", "additive flipX", FLAG},
};

// A key that no row grants to the type is itself a fault: "spacing" on a Button gives `a Button
// has no "spacing"`.
std::string faultOf(const JsonMember& member, std::string_view type) {
    for (const auto& [types, keys, kind] : PROPERTIES) {
        if (isAmong(type, types) && isAmong(member.key, keys))
            return kind.accepts(member.value) ? "" : fmt::format(R"("{}" must be {})", member.key, kind.description);
    }
    return fmt::format(R"(a {} has no "{}")", type, member.key);
}

std::string faultWithin(JsonView node) {
    const std::string type = layoutTypeOf(node);
    if (!node.isObject())
        return "a node must be an object";
    // Comes before the members, whose keys are looked up by type.
    if (!isAmong(type, TYPES))
        return fmt::format("the type must be one of {}", TYPES);
    for (const JsonMember& member : node.members())
        if (std::string fault = faultOf(member, type); !fault.empty())
            return fault;
    // The node's own members have passed by now, so "children", if present, is known to be a list.
    // The call goes through `findLayoutFault`, so that the child's name gets into the message.
    for (const JsonView child : node["children"].items())
        if (std::string fault = findLayoutFault(child); !fault.empty())
            return fault;
    return {};
}

/// Takes a number off the front of `text`.
std::optional<float> takeNumber(std::string_view& text) {
    float number = 0;
    // When no number is found, `end` is the start and nothing is taken off. `from_chars` takes no
    // leading plus sign or space, but it does read "inf" and "nan", hence the test for a finite
    // number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

// "100%-40" is read as 100, then "%" is dropped and "-40" read, which gives {1, -40}. A text
// without a percent sign, such as "40", is refused: plain points must be a JSON number.
std::optional<Length> parseLength(JsonView value) {
    if (value.isNumber())
        return Length{0, value.asFloat()};
    // Holds the characters that `text` looks into.
    const std::string source = value.asString();
    std::string_view text = source;
    const auto percent = takeNumber(text);
    if (!percent || !text.starts_with('%'))
        return std::nullopt;
    // A plus sign is dropped along with the percent sign, as `takeNumber` would refuse it; a minus
    // sign stays as part of the number.
    text.remove_prefix(text.starts_with("%+") ? 2 : 1);
    const auto points = text.empty() ? 0 : takeNumber(text);
    // Anything left after the points makes the whole text invalid.
    if (!points || !text.empty())
        return std::nullopt;
    return Length{*percent / 100, *points};
}

std::string layoutTypeOf(JsonView node) {
    return node["type"].asString("Panel");
}

std::string findLayoutFault(JsonView node) {
    const std::string fault = faultWithin(node);
    // For a bad button named "menu" in an unnamed root this gives `Panel: menu: a Button has no
    // "spacing"`.
    return fault.empty() ? fault : fmt::format("{}: {}", node["name"].asString(layoutTypeOf(node)), fault);
}

} // namespace engine
