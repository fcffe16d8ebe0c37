#pragma once

#include "bake/Source.h"
#include "bake/art/Directives.h"

#include <list>

namespace bake {

/// The parsed files that one source draws on, itself included. What is added later wins over what was added before.
class Library {
public:
    /// Adds `file` after the files it includes, unless it is there already, and returns its `<svg>` element.
    pugi::xml_node add(const Path& file);

    /// The `<defs>` outside any picture.
    [[nodiscard]] const std::vector<pugi::xml_node>& definitions() const { return definitions_; }
    /// The `<let>`s at the top of the files.
    [[nodiscard]] const std::vector<pugi::xml_node>& settings() const { return settings_; }
    [[nodiscard]] const std::string& styleSheet() const { return styleSheet_; }

    /// `error` with its file and line.
    [[nodiscard]] BakeError locate(const MarkupError& error) const;

private:
    struct File {
        Path path;
        std::string text;
        pugi::xml_document document;

        [[nodiscard]] BakeError errorAt(std::ptrdiff_t offset, std::string_view reason) const;
    };

    void collect(pugi::xml_node parent);

    std::list<File> files_;
    std::vector<pugi::xml_node> definitions_;
    std::vector<pugi::xml_node> settings_;
    std::string styleSheet_;
};

} // namespace bake
