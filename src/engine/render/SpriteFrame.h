#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A rectangle of a texture, in points from its top left corner.
class SpriteFrame : public Ref {
public:
    /// Null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect) { return make<SpriteFrame>(texture, rect); }
    /// The whole of a texture.
    static SpriteFrame* create(Texture* texture) { return texture ? create(texture, {{}, texture->size()}) : nullptr; }
    /// Short for `frameCache().get(name)`.
    static SpriteFrame* named(std::string_view name);
    /// The cached frames named `prefix` followed by each number from `first` to `last`; a missing one is null.
    static std::vector<RefPtr<SpriteFrame>> numbered(std::string_view prefix, int first, int last);

    bool init(Texture* texture, const Rect& rect);

    [[nodiscard]] Texture* texture() const { return texture_; }
    [[nodiscard]] const Rect& rect() const { return rect_; }
    [[nodiscard]] Size size() const { return rect_.size; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

/// The frames of sprite sheets, by name. Emptied when the window closes.
class FrameCache {
public:
    /// Adds a sheet's frames, in place of earlier ones of the same names; cheap when they are all there already.
    /// False, and reported, when the sheet or its picture is missing or damaged.
    bool addSheet(std::string_view file);
    void removeSheet(std::string_view file);

    /// Null, and reported, when no sheet has that frame.
    [[nodiscard]] SpriteFrame* get(std::string_view name) const;
    /// Null when no sheet has that frame.
    [[nodiscard]] SpriteFrame* find(std::string_view name) const;

    /// Drops the sheets whose picture nothing shows; their users add them again.
    void removeUnused();
    void clear();

private:
    using Frames = std::map<std::string, RefPtr<SpriteFrame>, std::less<>>;

    static Frames readSheet(std::string_view file);
    static bool isInUse(const Frames& sheet);

    std::map<std::string, Frames, std::less<>> sheets_;
    std::map<std::string, SpriteFrame*, std::less<>> frames_; ///< Into `sheets_`.
};

FrameCache& frameCache();

} // namespace engine
