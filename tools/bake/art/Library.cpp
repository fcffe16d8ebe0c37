/*
 * Parses a source and the files it includes, and gathers their definitions, settings and styles.
 * Included files are handled first, so the including file comes later in each list and can
 * override them. The collected nodes point into the documents in `files_`, so the library must
 * outlive them.
 */
#include "bake/art/Library.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

pugi::xml_node Library::add(const Path& path) {
    // The normal form makes "art/../art/a.svg" and "art/a.svg" one file, which is then loaded
    // once.
    const Path normal = path.lexically_normal();
    const auto known = std::ranges::find(files_, normal, &File::path);
    if (known != files_.end())
        return known->document.child("svg");

    // A list does not move its elements, so `file` stays valid while the recursive calls add more.
    // The path is entered before the includes are followed, so files that include each other do
    // not recurse without end.
    File& file = files_.emplace_back();
    file.path = normal;
    file.text = readFile(normal);
    const pugi::xml_parse_result parsed = file.document.load_buffer(file.text.data(), file.text.size());
    if (!parsed)
        throw file.errorAt(parsed.offset, parsed.description());
    const pugi::xml_node root = file.document.child("svg");
    if (!root)
        throw BakeError(normal, "has no <svg> element");

    for (const pugi::xml_node include : root.children("include")) {
        const Path included = normal.parent_path() / include.attribute("href").value();
        if (!is_regular_file(included))
            throw file.errorAt(include.offset_debug(), "no file " + included.string());
        add(included);
    }
    for (const pugi::xml_node let : root.children("let"))
        settings_.push_back(let);
    collect(root);
    return root;
}

BakeError Library::locate(const MarkupError& error) const {
    // The root tells which document the node belongs to; the node must come from this library.
    const auto file = std::ranges::find(files_, error.node.root(), [](const File& one) { return one.document.root(); });
    return file->errorAt(error.node.offset_debug(), error.what());
}

BakeError Library::File::errorAt(std::ptrdiff_t offset, std::string_view reason) const {
    const auto before = std::string_view(text).substr(0, static_cast<std::size_t>(offset));
    return {fmt::format("{}:{}", path.string(), std::ranges::count(before, '\n') + 1), reason};
}

// Does not enter a `<picture>`, whose own styles and definitions stay part of its drawing.
void Library::collect(pugi::xml_node parent) {
    for (const pugi::xml_node child : parent.children()) {
        if (isNamed(child, "defs")) {
            definitions_.push_back(child);
            collect(child);
        } else if (isNamed(child, "style")) {
            styleSheet_ += child.text().get();
        } else if (isNamed(child, "each") || isNamed(child, "sheet")) {
            collect(child);
        }
    }
}

} // namespace bake
