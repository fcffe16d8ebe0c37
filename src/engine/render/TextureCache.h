#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct PictureFile {
    std::string path;
    int density = 1; ///< Pixels to a point.
};

/// In a window well above the design size, "name@2x.png" stands in for "name.png" where it exists.
PictureFile sharpestFileFor(std::string_view file);

/// The textures of picture files, each loaded once. Emptied when the window closes.
class TextureCache {
public:
    /// Reads `sharpestFileFor(file)`. Null, and reported, when the file is missing or damaged.
    Texture* load(std::string_view file);

    /// Forgets a file that has changed on disk; those who hold its texture keep the old picture.
    void remove(std::string_view file);
    /// Drops the textures that nobody else holds.
    void removeUnused();
    /// Sends textures that are not yet on the graphics driver to it, for about `seconds`, skipping those still being
    /// decoded: for frames with little to draw, such as the black of a fade, before the pictures are first shown.
    void uploadAhead(double seconds);
    void clear() { textures_.clear(); }
    [[nodiscard]] std::size_t size() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
};

TextureCache& textureCache();

} // namespace engine
