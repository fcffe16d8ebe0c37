#pragma once

/// What the sources add to SVG at any depth: `<each>`, `<let>`, and the attributes `if` and `unless`.

#include "bake/art/Scope.h"

#include <pugixml.hpp>

#include <functional>
#include <stdexcept>

namespace bake {

/// A mistake at one node of a source.
struct MarkupError : std::runtime_error {
    MarkupError(pugi::xml_node node, const std::string& reason) : std::runtime_error(reason), node(node) {}

    pugi::xml_node node;
};

using Visitor = std::function<void(pugi::xml_node)>;

/// Calls `visit` for what the directives make of `node`: nothing, itself, or its repeated content, with `scope` as it
/// is there. A `<let>`'s variables stay set. What `visit` throws becomes a `MarkupError`.
void applyDirectives(pugi::xml_node node, Scope& scope, const Visitor& visit);
void walkChildren(pugi::xml_node parent, Scope& scope, const Visitor& visit);

/// Makes each attribute of `element` a variable, but for its conditions and its `href`.
void setVariables(pugi::xml_node element, Scope& scope);

bool isCondition(pugi::xml_attribute attribute);
bool isNamed(pugi::xml_node element, std::string_view name);

/// The runs of `text` between blanks.
std::vector<std::string> wordsOf(std::string_view text);

} // namespace bake
