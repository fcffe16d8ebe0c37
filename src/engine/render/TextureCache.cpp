#include "engine/render/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/render/Window.h"

#include <chrono>

namespace engine {
namespace {

/// From this many pixels to a point, a halved double-size picture is sharper than an enlarged plain one.
constexpr float DOUBLE_SIZE_FROM = 1.2f;

/// "dir/name@2x.pvr.ccz" for "dir/name.pvr.ccz".
std::string doubleSizeName(std::string_view file) {
    // Searching past the folder skips dots in its name; with no dot at all, npos is cut to the
    // length and the suffix goes at the end.
    const std::size_t dot = file.find('.', files::folderOf(file).size());
    return std::string(file).insert(std::min(dot, file.size()), "@2x");
}

Texture* readTexture(std::string_view file) {
    const auto [path, density] = sharpestFileFor(file);
    return make<Texture>(path, float(density));
}

} // namespace

PictureFile sharpestFileFor(std::string_view file) {
    const Window* window = Window::current();
    std::string doubled = doubleSizeName(file);
    if (window && window->pixelScale() >= DOUBLE_SIZE_FROM && files::isFile(doubled))
        return {std::move(doubled), 2};
    return {std::string(file), 1};
}

Texture* TextureCache::load(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end())
        return found->second;
    Texture* texture = readTexture(file);
    // A failure is not stored, so the next request tries the file again.
    if (texture)
        textures_.emplace(file, texture);
    return texture;
}

void TextureCache::remove(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end())
        textures_.erase(found);
}

void TextureCache::removeUnused() {
    // The one owner left is the map's own RefPtr.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->ownerCount() == 1; });
}

void TextureCache::uploadAhead(double seconds) {
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    for (const auto& entry : textures_) {
        // Checked before each texture, since `uploadBefore` sends at least one band even when time
        // is up.
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        entry.second->uploadBefore(deadline);
    }
}

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

} // namespace engine
