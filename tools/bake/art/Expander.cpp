/*
 * Copies a picture into a new SVG tree, then adds the definitions it refers to and those that they
 * refer to in turn. The constructor first indexes the definitions by id, along with the variables
 * set around them. While `copy` writes elements it collects their references in `references_`, and
 * `expand` works through that list with `define`. `writtenIds_` stops a definition from being
 * added twice. These lists are not cleared, so an expander serves one picture.
 */
#include "bake/art/Expander.h"

namespace bake {
namespace {

constexpr int MAX_PASTE_DEPTH = 32;

// Matters when a whole file is the picture: its top `<defs>` and `<style>` are already in the
// library, so copying them would repeat them. The same elements deeper down belong to the drawing
// and are copied.
bool isOutsideDrawing(pugi::xml_node node) {
    const bool isAtTop = node.parent() == node.root().child("svg");
    return isAtTop && (isNamed(node, "defs") || isNamed(node, "style") || isNamed(node, "include"));
}

} // namespace

Expander::Expander(const Library& library, Scope scope) : library_(library), scope_(std::move(scope)) {
    indexDefinitions();
    // Indexing can draw random numbers too, so the generator is replaced before the picture itself
    // is drawn.
    scope_.random() = engine::Random();
}

void Expander::expand(pugi::xml_node picture, pugi::xml_node svg) {
    // The style sheet and the still empty `<defs>` are appended first, so they stand before the
    // drawing; the `<defs>` is filled last, once the references are known.
    svg.append_child("style").text().set(library_.styleSheet().c_str());
    const pugi::xml_node defs = svg.append_child("defs");
    walkChildren(picture, scope_, [&](pugi::xml_node child) {
        if (!isOutsideDrawing(child))
            copy(child, svg);
    });
    noteReferences(library_.styleSheet(), {});
    // Definitions refer to further ones, so the list grows meanwhile.
    for (std::size_t index = 0; index < references_.size(); ++index)
        define(Reference(references_[index]), defs);
}

void Expander::indexDefinitions() {
    // Marks where the variables set inside a `<defs>` begin. With 3 outside, a definition in an
    // `<each>` stores those from index 3 on, and the outer ones are taken from the scope when it
    // is used.
    const auto outer = static_cast<std::ptrdiff_t>(scope_.variables().size());
    for (const pugi::xml_node defs : library_.definitions()) {
        const Scope::Block block(scope_);
        walkChildren(defs, scope_, [&](pugi::xml_node element) {
            const auto& variables = scope_.variables();
            // Assigning lets a later definition replace an earlier one with the same id. Inside an
            // `<each>`, one element is stored once per pass, under the id and variables of that
            // pass.
            definitions_[scope_.substitute(element.attribute("id").value())] = {
                element, {variables.begin() + outer, variables.end()}};
        });
    }
}

const Expander::Definition* Expander::findDefinition(const std::string& id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &found->second;
}

void Expander::copyChildren(pugi::xml_node source, pugi::xml_node target) {
    const Scope::Block block(scope_);
    walkChildren(source, scope_, [&](pugi::xml_node child) { copy(child, target); });
}

void Expander::copy(pugi::xml_node source, pugi::xml_node parent, bool keepsId) {
    if (isNamed(source, "paste"))
        return paste(source, parent);
    if (isNamed(source, "picture"))
        throw std::runtime_error("a picture cannot hold another");
    if (isNamed(source, "style")) {
        // A style is copied as it stands, without substitution, but the definitions it names are
        // still needed.
        parent.append_copy(source);
        return noteReferences(source.text().get(), source);
    }
    if (source.type() != pugi::node_element) {
        // The parser drops comments by default, so this is text or CDATA; both are written as
        // plain text.
        parent.append_child(pugi::node_pcdata).set_value(scope_.substitute(source.value()).c_str());
        return;
    }

    pugi::xml_node target = parent.append_child(source.name());
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view name = attribute.name();
        // A pasted element loses its id, because the same definition may be pasted many times and
        // ids must be unique.
        if (isCondition(attribute) || (name == "id" && !keepsId))
            continue;
        const std::string value = scope_.substitute(attribute.value());
        target.append_attribute(attribute.name()).set_value(value.c_str());
        if (name == "id")
            writtenIds_.insert(value);
        // The ending covers both `href` and `xlink:href`. Values without "#" point outside the
        // document and need no definition.
        if (name.ends_with("href") && value.starts_with('#'))
            references_.push_back({value.substr(1), source});
        noteReferences(value, source);
    }
    copyChildren(source, target);
}

void Expander::paste(pugi::xml_node request, pugi::xml_node parent) {
    const std::string href = scope_.substitute(request.attribute("href").value());
    const Definition* definition = href.starts_with('#') ? findDefinition(href.substr(1)) : nullptr;
    if (!definition)
        throw std::runtime_error("no definition '" + href + "' to paste");
    // Counts pastes that are open inside each other, not pastes in total. Without the limit, a
    // definition that pastes itself would recurse until the stack overflows.
    if (pasteDepth_ == MAX_PASTE_DEPTH)
        throw std::runtime_error("'" + href + "' pastes itself without end");

    const Scope::Block block(scope_);
    for (const Scope::Variable& variable : definition->variables)
        scope_.set(variable);
    // Comes after the definition's own variables so that the attributes of the `<paste>` win over
    // them.
    setVariables(request, scope_);
    ++pasteDepth_;
    // A `<template>` is only a wrapper, so its children are pasted without it.
    if (isNamed(definition->element, "template")) {
        copyChildren(definition->element, parent);
    } else {
        copy(definition->element, parent, false);
    }
    --pasteDepth_;
}

void Expander::noteReferences(std::string_view text, pugi::xml_node user) {
    constexpr std::string_view OPENING = "url(#";
    for (std::size_t start = text.find(OPENING); start != text.npos; start = text.find(OPENING)) {
        // Cutting off what has been searched lets the next `find` move on: "url(#a) url(#b)" notes
        // "a", then "b".
        text.remove_prefix(start + OPENING.size());
        references_.push_back({std::string(text.substr(0, text.find(')'))), user});
    }
}

void Expander::define(const Reference& reference, pugi::xml_node defs) {
    // Also covers an id that the drawing itself has written, and ends circles of definitions that
    // refer to each other.
    if (writtenIds_.contains(reference.id))
        return;
    const Definition* definition = findDefinition(reference.id);
    if (!definition) {
        if (reference.user)
            throw MarkupError(reference.user, "no child of a <defs> has the id '" + reference.id + "'");
        return;
    }

    const Scope::Block block(scope_);
    for (const Scope::Variable& variable : definition->variables)
        scope_.set(variable);
    try {
        copy(definition->element, defs);
    } catch (const MarkupError&) {
        // A definition wanted only by the style sheet may fail to expand here, for want of a
        // variable that other pictures set, so that is no mistake of this picture.
        if (reference.user)
            throw;
    } catch (const std::runtime_error& error) {
        if (reference.user)
            throw MarkupError(definition->element, error.what());
    }
}

} // namespace bake
