#pragma once

#include "bake/art/Library.h"

#include <map>
#include <set>

namespace bake {

/// Turns one picture's markup into plain SVG that holds only the definitions it uses, so that a change to any other
/// definition leaves the text, and with it the baked picture, alone. Mistakes throw `MarkupError`.
class Expander {
public:
    Expander(const Library& library, Scope scope);

    /// Fills `svg` with the style sheet, the content of `picture` and what those refer to.
    void expand(pugi::xml_node picture, pugi::xml_node svg);

private:
    struct Definition {
        pugi::xml_node element;
        /// Those of the `<each>`s and `<let>`s around it in its `<defs>`.
        std::vector<Scope::Variable> variables;
    };
    struct Reference {
        std::string id;
        /// Null for the style sheet, which serves other pictures as well.
        pugi::xml_node user;
    };

    void indexDefinitions();
    [[nodiscard]] const Definition* findDefinition(const std::string& id) const;
    void copyChildren(pugi::xml_node source, pugi::xml_node target);
    void copy(pugi::xml_node source, pugi::xml_node parent, bool keepsId = true);
    void paste(pugi::xml_node request, pugi::xml_node parent);
    void noteReferences(std::string_view text, pugi::xml_node user);
    void define(const Reference& reference, pugi::xml_node defs);

    const Library& library_;
    Scope scope_;
    std::map<std::string, Definition> definitions_;
    std::vector<Reference> references_;
    std::set<std::string> writtenIds_;
    int pasteDepth_ = 0;
};

} // namespace bake
