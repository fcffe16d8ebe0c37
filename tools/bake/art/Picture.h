#pragma once

/// The pictures that an SVG source describes (docs/content-formats.md).

#include "bake/Plan.h"

#include <map>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// One picture, with its variables, repeats and shared definitions resolved. Sizes are points.
struct Picture {
    Path source;
    /// As written in the source.
    std::string name;
    int width = 0;
    int height = 0;
    /// Where the drawing's (0, 0) lies, from the top left.
    float originX = 0;
    float originY = 0;
    bool hasDoubleSize = true;
    /// The enclosing sheet's name and texture as written; empty for a picture of its own.
    std::string sheet;
    std::string sheetTexture;
    /// A plain SVG document that needs nothing else.
    std::string svg;

    void addTo(Fingerprint& inputs) const;
};

/// The pictures of `file`, in its order; none for a library ("_name.svg"). It sees the libraries at the top of
/// `content`/art and those in the folders from `content` down to its own.
/// `variant` acts like an `<each>` around the whole file, and wins over the `<let>`s at its top.
std::vector<Picture> readPictures(const Path& content, const Path& file, const Variables& variant = {});

} // namespace bake
