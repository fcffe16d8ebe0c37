/*
 * Reads a rig's JSON file and turns it, with the parts of a figure, into bones, a box and
 * animations for the engine. Drawings measure y downward and the results upward, so y is negated
 * on the way. Animations may come from a base file and may build on others through "like":
 * collectLines flattens these into one list, and animationOf reads the list into tracks, where a
 * later line replaces an earlier one.
 */
#include "bake/skeleton/Rig.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace bake {
namespace {

using engine::JsonView;

// Ends the recursion of collectLines when "like" leads back to the same animation.
constexpr int MAX_LIKE_DEPTH = 16;
constexpr std::string_view RIG_KEYS[]{"art", "base", "outputs", "skins", "box", "rest", "animations"};

/// A string as it stands, and a number as it is written.
std::string textOf(JsonView value) {
    return value.isString() ? value.asString() : value.text();
}

std::vector<Rig::Variant> readVariants(JsonView json, std::string nameOfOnlyOne) {
    std::vector<Rig::Variant> variants;
    for (const auto& [name, values] : json.members()) {
        variants.push_back({std::string(name), {}});
        for (const auto& [variable, value] : values.members())
            variants.back().variables.emplace(variable, textOf(value));
    }
    // Outputs and skins thus have at least one entry, so an animation with '#' is made at least
    // once.
    if (variants.empty())
        variants.push_back({std::move(nameOfOnlyOne), {}});
    return variants;
}

/// A later track takes the place of an earlier one for the same bone and channel.
void overlay(std::vector<engine::Track>& tracks, std::vector<engine::Track> later) {
    for (engine::Track& track : later) {
        std::erase_if(tracks,
                      [&](const engine::Track& old) { return old.bone == track.bone && old.channel == track.channel; });
        tracks.push_back(std::move(track));
    }
}

} // namespace

Rig::Rig(const Path& folder, const Path& file)
    : json_(readJson(file)), art_(file.parent_path() / json_["art"].asString(file.stem().string() + ".svg")),
      outputs_(readVariants(json_["outputs"], file.lexically_relative(folder).replace_extension().string())),
      skins_(readVariants(json_["skins"], "plain")) {
    // An unknown key is refused, so that a misspelt one does not go unnoticed.
    for (const auto& [key, value] : json_.root().members())
        if (std::ranges::count(RIG_KEYS, key) == 0)
            throw BakeError(file, fmt::format("\"{}\" is none of {}", key, fmt::join(RIG_KEYS, ", ")));
    for (const Variant& skin : skins_)
        skinNames_.push_back(skin.name);
    if (json_["base"].exists()) {
        baseFile_ = file.parent_path() / json_["base"].asString();
        base_ = readJson(*baseFile_);
    }
}

std::optional<engine::Rect> Rig::box() const {
    const JsonView box = json_["box"];
    if (!box.exists())
        return std::nullopt;
    if (box.size() != 4)
        throw std::runtime_error("\"box\" is [left, top, width, height]");
    const float height = box.at(3).asFloat();
    // The lower edge becomes y: [-10, -40, 20, 50] gives 40 - 50 = -10, and the box reaches from
    // -10 up to 40.
    return engine::Rect(box.at(0).asFloat(), -box.at(1).asFloat() - height, box.at(2).asFloat(), height);
}

std::vector<engine::Bone> Rig::bones(std::span<const Figure::Part> parts) const {
    std::vector<engine::Bone> bones;
    for (const Figure::Part& part : parts) {
        // The root has no parent, so max makes it its own reference and its offset is zero. A
        // pivot at (13, 12) under one at (10, 20) differs by (3, -8), stored as (3, 8).
        const engine::Vec2 offset = part.pivot - parts[std::max(part.parent, 0)].pivot;
        bones.push_back({part.parent, {offset.x, -offset.y}, part.rest});
    }
    // The rest pose is read like an animation, and the first key of each track replaces the
    // drawing's value.
    for (const engine::Track& track : animationOf("rest", json_["rest"].members(), parts).tracks)
        bones[track.bone].rest[track.channel] = track.keys.front().value;
    return bones;
}

std::vector<engine::SkeletonAnimation> Rig::animations(std::span<const Figure::Part> parts) const {
    std::vector<engine::SkeletonAnimation> animations;
    auto listed = json_["animations"].members();
    // An animation of this file replaces the base's one of the same name entirely.
    std::ranges::copy_if(base_["animations"].members(), std::back_inserter(listed),
                         [this](const auto& member) { return !json_["animations"][member.key].exists(); });
    for (const auto& [name, animation] : listed) {
        // These are building blocks for "like" and are not put out themselves.
        if (name.starts_with('_'))
            continue;
        Lines lines;
        collectLines(name, lines, 0);
        const std::size_t mark = name.find('#');
        if (mark == name.npos) {
            animations.push_back(animationOf(std::string(name), lines, parts));
            continue;
        }
        for (const std::string& skin : skinNames_) {
            // With the skins red and blue, "walk#" gives "walkred" and "walkblue". The skin's
            // track is laid on last, over one that the lines may hold.
            animations.push_back(animationOf(std::string(name).replace(mark, 1, skin), lines, parts));
            overlay(animations.back().tracks, readTracks("root.skin", skin, 1, {parts, skinNames_}));
        }
    }
    return animations;
}

void Rig::collectLines(std::string_view animation, Lines& lines, int depth) const {
    // This file is asked first even for names that a base animation is like, so a rig can change
    // one building block of its base.
    const JsonView own = json_["animations"][animation];
    const JsonView json = own.exists() ? own : base_["animations"][animation];
    if (!json.isObject() || depth > MAX_LIKE_DEPTH)
        throw std::runtime_error(fmt::format("the animation \"{}\" is missing, or is like itself", animation));
    const std::string like = json["like"].asString();
    // The liked animations go into the list first, so that this one's own lines override theirs.
    for (const std::string_view other : engine::split(like, ' '))
        collectLines(other, lines, depth + 1);
    std::ranges::copy(json.members(), std::back_inserter(lines));
}

engine::SkeletonAnimation Rig::animationOf(std::string name, const Lines& lines,
                                           std::span<const Figure::Part> parts) const {
    engine::SkeletonAnimation animation{std::move(name), 1, {}};
    // The duration must be known before tracks are read. The last "time" in the list wins, and
    // without one it is 1.
    for (const auto& [key, value] : lines)
        if (key == "time")
            animation.duration = value.asFloat();

    for (const auto& [key, value] : lines) {
        if (key == "time" || key == "like")
            continue;
        try {
            overlay(animation.tracks, readTracks(key, textOf(value), animation.duration, {parts, skinNames_}));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("\"{}\" in \"{}\": {}", key, animation.name, error.what()));
        }
    }
    return animation;
}

} // namespace bake
