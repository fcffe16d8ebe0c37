/*
 * Reads one source file into pictures, each with its size, origin and finished SVG text. The
 * reader loads the libraries, then applies the variant and the settings, and then walks the file.
 * Each picture it meets ends in `finish`, which gives an `Expander` a copy of the scope as it
 * stands there. A `MarkupError` from any of this gets its file and line in `read`. A reader is
 * good for one `read`, which alters the parsed tree and moves the pictures out.
 */
#include "bake/art/Picture.h"

#include "bake/art/Expander.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

constexpr int LARGEST_SIDE = 4096;

// The underscore marks a file that serves others; it yields no pictures of its own.
bool isLibrary(const Path& file) {
    return file.extension() == ".svg" && file.filename().string().starts_with('_');
}

void addLibrariesIn(const Path& folder, Library& library) {
    for (const std::string& name : engine::files::list(absolute(folder).string())) {
        if (isLibrary(name))
            library.add(folder / name);
    }
}

/// The classes "name-value" of the variants in force.
std::string classesOf(const Scope& scope) {
    // Other characters, such as a blank or a dot, would break the class name, so those variants
    // get no class: size 2 gives " size-2", but 1.5 gives nothing. The leading blank parts it from
    // the classes before it.
    const auto fitsInClass = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-';
    };
    std::string classes;
    for (const auto& [name, value, isVariant] : scope.variables()) {
        if (isVariant && std::ranges::all_of(value, fitsInClass))
            classes += fmt::format(" {}-{}", name, value);
    }
    return classes;
}

class PictureReader {
public:
    PictureReader(const Path& content, const Path& file) : file_(file) {
        addLibrariesIn(content / "art", library_);
        // Goes from the outermost folder inwards: for ui/shop/a.svg, the libraries of art/, ui/
        // and ui/shop/ are added in that order, then the file. As later additions win, the nearest
        // ones have the last word. A library met twice is added once.
        Path folder = content;
        for (const Path& step : file.lexically_relative(content).parent_path())
            addLibrariesIn(folder /= step, library_);
        root_ = library_.add(file);
    }

    std::vector<Picture> read(const Variables& variant) {
        try {
            applySettings(variant);
            // A `<picture>` at any depth makes the file a collection; without one, the file is
            // itself a single picture.
            if (root_.find_node([](pugi::xml_node node) { return isNamed(node, "picture"); })) {
                readBelow(root_, {.source = file_});
            } else {
                readWholeFile();
            }
        } catch (const MarkupError& error) {
            throw library_.locate(error);
        }
        return std::move(pictures_);
    }

private:
    void applySettings(const Variables& variant) {
        // The variant is set first, so that the settings can build on its values.
        for (const auto& [name, value] : variant)
            scope_.set({name, value, true});
        for (pugi::xml_node let : library_.settings()) {
            // Keeps a file's default from overwriting the variant: if that sets `size`, a `<let>`
            // with `size` and `pad` sets just `pad`.
            for (const auto& entry : variant)
                let.remove_attribute(entry.first.c_str());
            // The visitor can be empty because `applyDirectives` does not call it for a `<let>`.
            applyDirectives(let, scope_, {});
            // Walking the file must not apply it a second time.
            let.parent().remove_child(let);
        }
    }

    // `common` carries what the pictures below share. A `<sheet>` starts a new one with its own
    // name and texture, and `readPicture` takes it by value, so one picture's changes do not reach
    // the next.
    void readBelow(pugi::xml_node parent, const Picture& common) {
        const Scope::Block block(scope_);
        walkChildren(parent, scope_, [&](pugi::xml_node child) {
            if (isNamed(child, "picture")) {
                readPicture(child, common);
            } else if (isNamed(child, "sheet")) {
                readBelow(child, {.source = file_, .sheet = nameOf(child), .sheetTexture = valueOf(child, "texture")});
            } else if (!isNamed(child, "defs") && !isNamed(child, "style") && !isNamed(child, "include")) {
                // Stray text ends here too, while blanks between the elements do not, as the
                // parser drops them.
                throw std::runtime_error(fmt::format("<{}> stands outside any <picture> or <defs>", child.name()));
            }
        });
    }

    void readPicture(pugi::xml_node element, Picture picture) {
        picture.name = nameOf(element);
        setSize(picture, element, valueOf(element, "size"));
        const std::string origin = valueOf(element, "origin");
        if (origin == "center") {
            // Uses the rounded size and may fall on half a point: a width of 101 gives 50.5.
            picture.originX = static_cast<float>(picture.width) / 2;
            picture.originY = static_cast<float>(picture.height) / 2;
        } else if (!origin.empty()) {
            std::tie(picture.originX, picture.originY) = pairOf(element, "origin", origin);
        }
        finish(std::move(picture), element);
    }

    void readWholeFile() {
        Picture picture{.source = file_, .name = file_.stem().string() + ".png"};
        // Joining the two sends them through the same checks as a `size`; if one is missing,
        // `pairOf` finds a single word and throws.
        setSize(picture, root_, valueOf(root_, "width") + " " + valueOf(root_, "height"));
        finish(std::move(picture), root_);
    }

    void finish(Picture picture, pugi::xml_node element) {
        // Pictures are made in double size unless the attribute is exactly "1", so a missing one
        // means yes.
        picture.hasDoubleSize = valueOf(element, "scales") != "1";
        std::string viewBox = valueOf(element, "viewBox");
        if (viewBox.empty()) {
            // Puts the point 0, 0 at the origin: a picture of 100 x 60 with its origin in the
            // center shows the area from -50, -30 to 50, 30.
            viewBox = fmt::format("{} {} {} {}", -picture.originX, -picture.originY, picture.width, picture.height);
        }

        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        svg.append_attribute("viewBox") = viewBox.c_str();
        // The variant's classes let the style sheet tell variants apart.
        svg.append_attribute("class") = (valueOf(element, "class") + classesOf(scope_)).c_str();
        Expander(library_, scope_).expand(element, svg);

        std::ostringstream text;
        // Adds no line breaks or indentation, so the text holds just the markup; `addTo` hashes it
        // as it is.
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        picture.svg = std::move(text).str();
        pictures_.push_back(std::move(picture));
    }

    static void setSize(Picture& picture, pugi::xml_node element, const std::string& size) {
        const auto [width, height] = pairOf(element, "size", size);
        // Checked before rounding up, so 0.5 is refused although it would become 1, and 10.2
        // becomes 11. The limit is whole, so rounding cannot exceed it.
        if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
            throw MarkupError(element, fmt::format("each side must be 1 to {} points", LARGEST_SIDE));
        }
        picture.width = static_cast<int>(std::ceil(width));
        picture.height = static_cast<int>(std::ceil(height));
    }

    static std::pair<float, float> pairOf(pugi::xml_node element, std::string_view what, const std::string& text) {
        const std::vector<std::string> words = wordsOf(text);
        if (words.size() != 2)
            throw MarkupError(element, fmt::format("the {} needs two numbers", what));
        return {engine::leadingFloat(words[0]), engine::leadingFloat(words[1])};
    }

    std::string nameOf(pugi::xml_node element) {
        std::string name = valueOf(element, "name");
        // Checked after substitution, so a name made of variables that are all empty is refused as
        // well.
        if (name.empty())
            throw MarkupError(element, fmt::format("<{}> needs a name", element.name()));
        return name;
    }

    std::string valueOf(pugi::xml_node element, const char* attribute) {
        // A missing attribute reads as empty text, so callers treat both alike.
        return scope_.substitute(element.attribute(attribute).value());
    }

    Path file_;
    Library library_;
    pugi::xml_node root_;
    Scope scope_;
    std::vector<Picture> pictures_;
};

} // namespace

void Picture::addTo(Fingerprint& inputs) const {
    // The blanks keep neighbouring values apart; without them, 1 and 23 would hash like 12 and 3.
    inputs.add(fmt::format("{} {} {} {} {}", name, width, height, hasDoubleSize, sheetTexture)).add(svg);
}

std::vector<Picture> readPictures(const Path& content, const Path& file, const Variables& variant) {
    if (isLibrary(file))
        return {};
    // Each call parses the file anew, because applying a variant removes nodes that the next
    // variant needs.
    return PictureReader(content, file).read(variant);
}

} // namespace bake
