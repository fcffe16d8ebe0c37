/*
 * Loads sprite sheets from JSON and finds their frames by name. `sheets_` owns the frames, grouped
 * by file, and `frames_` is an index of plain pointers into them, so names have to leave the index
 * before their sheet goes. Where sheets share a name, the one added last has it. Whether a sheet
 * can be dropped is judged by counting the owners of its picture and frames.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

SpriteFrame* SpriteFrame::named(std::string_view name) {
    return frameCache().get(name);
}

std::vector<RefPtr<SpriteFrame>> SpriteFrame::numbered(std::string_view prefix, int first, int last) {
    std::vector<RefPtr<SpriteFrame>> frames;
    // Both ends are included and numbers are not padded: "walk" from 1 to 3 asks for walk1, walk2
    // and walk3. The list is empty when `first` exceeds `last`.
    for (int number = first; number <= last; ++number)
        frames.emplace_back(named(std::string(prefix) + std::to_string(number)));
    return frames;
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
    texture_ = texture;
    rect_ = rect;
    return texture != nullptr;
}

FrameCache::Frames FrameCache::readSheet(std::string_view file) {
    const Json json = Json::load(file);
    const std::string picture = json["texture"].asString();
    if (!files::isPlainName(picture) || json["frames"].size() == 0) {
        reportProblem(file, json.isValid() ? R"(a sheet needs a "texture" beside it and "frames")" : json.error());
        return {};
    }
    Texture* texture = Texture::load(std::string(files::folderOf(file)) + picture);
    if (!texture)
        return {};

    Frames frames;
    for (const auto& [name, value] : json["frames"].members()) {
        const Rect rect{value.at(0).asFloat(), value.at(1).asFloat(), value.at(2).asFloat(), value.at(3).asFloat()};
        // A bad frame is reported and left out, and the others still load.
        if (rect.size.width > 0 && rect.size.height > 0)
            frames.emplace(name, SpriteFrame::create(texture, rect));
        else
            reportProblem(file, fmt::format(R"(frame "{}" is not [x, y, width, height])", name));
    }
    return frames;
}

bool FrameCache::addSheet(std::string_view file) {
    auto sheet = sheets_.find(file);
    if (sheet == sheets_.end()) {
        Frames frames = readSheet(file);
        // An empty sheet is not stored, so a failed one is read again next time, and `isInUse` can
        // count on a first frame.
        if (frames.empty())
            return false;
        sheet = sheets_.emplace(file, std::move(frames)).first;
    }
    // Runs for a sheet that was loaded before too, which wins back names that another sheet has
    // taken over since.
    for (const auto& [name, frame] : sheet->second)
        frames_.insert_or_assign(name, frame.get());
    return true;
}

void FrameCache::removeSheet(std::string_view file) {
    const auto sheet = sheets_.find(file);
    if (sheet == sheets_.end())
        return;
    // A name is erased just where it still leads to this sheet's frame, since a later sheet may
    // have replaced it. This comes before the sheet is erased, as that can destroy the frames
    // being compared.
    for (const auto& [name, frame] : sheet->second)
        if (find(name) == frame)
            frames_.erase(name);
    sheets_.erase(sheet);
}

SpriteFrame* FrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame)
        reportProblem(name, "no loaded sheet has this frame");
    return frame;
}

SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

bool FrameCache::isInUse(const Frames& sheet) {
    // The sheet's own frames and the texture cache account for this many owners of the picture.
    const int cacheOwners = static_cast<int>(sheet.size()) + 1;
    // With three frames the caches account for 4 owners, so a fifth, such as a sprite, means that
    // the picture is in use. The frames are checked as well, because an animation may hold one
    // without showing it.
    return sheet.begin()->second->texture()->ownerCount() > cacheOwners ||
           std::ranges::any_of(sheet, [](const auto& entry) { return entry.second->ownerCount() > 1; });
}

void FrameCache::removeUnused() {
    for (auto next = sheets_.begin(); next != sheets_.end();) {
        // The iterator moves on first, because `removeSheet` erases the element it was at; other
        // iterators of a map stay valid.
        const auto& [file, sheet] = *next++;
        if (!isInUse(sheet))
            removeSheet(file);
    }
}

void FrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

FrameCache& frameCache() {
    static FrameCache cache;
    return cache;
}

} // namespace engine
