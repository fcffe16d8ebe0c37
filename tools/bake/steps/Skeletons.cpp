/*
 * Bakes each rig into skeletons, one for each of its outputs. A job draws the figure in all its
 * skins, cuts it into parts and layers, packs the bitmaps into an atlas, and builds bones, slots
 * and animations as JSON text with the `describe` functions. The slots must be described before
 * the atlas is written, since that is what fills it. The engine parses the result before the JSON
 * is saved.
 */
#include "bake/Steps.h"
#include "bake/skeleton/Atlas.h"
#include "bake/skeleton/Rig.h"

#include <fmt/format.h>

#include <memory>

namespace bake {
namespace {

std::string describe(const engine::Bone& bone) {
    std::vector<std::string> rest;
    // Only values that differ from the engine's defaults are written.
    for (std::size_t i = 0; i < engine::CHANNEL_NAMES.size(); ++i)
        if (bone.rest.values[i] != engine::BoneValues().values[i])
            rest.push_back(fmt::format(R"("{}":{})", engine::CHANNEL_NAMES[i], bone.rest.values[i]));
    // A negative parent marks a root, which gets no such member.
    const std::string parent = bone.parent < 0 ? "" : fmt::format(R"("parent":{},)", bone.parent);
    return fmt::format(R"({{{}"pivot":[{},{}],"rest":{{{}}}}})", parent, bone.pivot.x, bone.pivot.y,
                       fmt::join(rest, ","));
}

std::string describe(const engine::TrackKey& key) {
    return fmt::format(R"([{},{},"{}"])", key.time, key.value, engine::EASE_NAMES[std::size_t(key.ease)]);
}

// Declared ahead because a track describes its keys with it.
template <class Item>
std::string describeAll(const std::vector<Item>& items);

std::string describe(const engine::Track& track) {
    return fmt::format(R"({{"bone":{},"channel":"{}","speed":{},"offset":{},"keys":[{}]}})", track.bone,
                       engine::CHANNEL_NAMES[std::size_t(track.channel)], track.speed, track.offset,
                       describeAll(track.keys));
}

std::string describe(const engine::SkeletonAnimation& animation) {
    return fmt::format(R"("{}":{{"duration":{},"tracks":[{}]}})", animation.name, animation.duration,
                       describeAll(animation.tracks));
}

// Defined after the `describe` overloads: a template finds them only if they precede it, as the
// items' own namespace is engine and not this one.
template <class Item>
std::string describeAll(const std::vector<Item>& items) {
    std::string text;
    for (const Item& item : items)
        text += (text.empty() ? "" : ",") + describe(item);
    return text;
}

std::string describeImage(const Figure::Layer& layer, engine::Vec2 pivot, Atlas& atlas) {
    // A null holds the skin's place, so that the list keeps one entry for each skin.
    if (layer.bitmap.pixels.empty())
        return "null";
    // The point written is the middle of the left edge, relative to the pivot and with y upward. A
    // top left of (12, 30), a pivot of (20, 40) and a height of 10 give [-8, 5].
    const engine::Vec2 topLeft = layer.topLeft - pivot;
    return fmt::format(R"({{"frame":"{}","at":[{},{}]}})", atlas.add(layer.bitmap), topLeft.x,
                       -topLeft.y - float(layer.bitmap.height) / 2);
}

/// `skins` are the same figure in each skin.
std::string describeSlots(const std::vector<Figure>& skins, Atlas& atlas) {
    const Figure& first = skins.front();
    std::vector<std::string> slots;
    for (std::size_t i = 0; i < first.layers.size(); ++i) {
        // A layer that is empty in all skins gets no slot. Layers are matched by index, so the
        // skins need the same ones in the same order.
        if (std::ranges::all_of(skins, [&](const Figure& skin) { return skin.layers[i].bitmap.pixels.empty(); }))
            continue;
        const Figure::Layer& layer = first.layers[i];
        std::vector<std::string> images;
        for (const Figure& skin : skins)
            images.push_back(describeImage(skin.layers[i], first.parts[layer.part].pivot, atlas));
        slots.push_back(fmt::format(R"({{"bone":{},"additive":{},"skins":[{}]}})", layer.part, layer.additive,
                                    fmt::join(images, ",")));
    }
    return fmt::format("{}", fmt::join(slots, ","));
}

Picture drawingOf(const Path& content, const Rig& rig, const Rig::Variant& output, const Rig::Variant& skin) {
    Variables variables = skin.variables;
    // `insert` leaves names that are already there, so the skin's value wins over the output's.
    variables.insert(output.variables.begin(), output.variables.end());
    std::vector<Picture> pictures = readPictures(content, rig.art(), variables);
    if (pictures.size() != 1)
        throw BakeError(rig.art(), "a rig's drawing must be exactly one picture");
    return std::move(pictures.front());
}

void bakeSkeleton(const Path& content, const Rig& rig, const Rig::Variant& variant, Output& output) {
    std::vector<Figure> skins;
    for (const Rig::Variant& skin : rig.skins()) {
        skins.push_back(cutFigure(drawingOf(content, rig, variant, skin)));
        // Bones and animations are made once, from the parts of the first skin, so the others need
        // the same names in the same order.
        if (!std::ranges::equal(skins.front().parts, skins.back().parts, {}, &Figure::Part::name, &Figure::Part::name))
            throw BakeError(rig.art(), fmt::format("the skin \"{}\" must have the parts of the first", skin.name));
    }

    Atlas atlas;
    // Taken after the loop, since a vector that still grows could leave the reference dangling.
    const std::vector<Figure::Part>& parts = skins.front().parts;
    std::string text = fmt::format(R"({{"bones":[{}],"slots":[{}],"animations":{{{}}})", describeAll(rig.bones(parts)),
                                   describeSlots(skins, atlas), describeAll(rig.animations(parts)));
    if (const auto box = rig.box())
        text += fmt::format(R"(,"box":[{},{},{},{}])", box->minX(), box->minY(), box->size.width, box->size.height);
    text += '}';

    const engine::Json skeleton = engine::Json::parse(text);
    const engine::Json frames = engine::Json::parse(atlas.write(output, variant.name));
    std::string error;
    if (!engine::SkeletonData::parse(skeleton.root(), frames.root(), error))
        throw std::runtime_error("the engine refuses it: " + error);
    output.write(variant.name + ".json", text);
}

} // namespace

void planSkeletons(Plan& plan) {
    const Path folder = plan.content() / "skeletons";
    for (const Path& file : filesBelow(folder, ".json")) {
        // Shared with the jobs, which keep a reference to a variant inside the rig and so must
        // keep the rig alive.
        const auto rig = std::make_shared<const Rig>(folder, file);
        for (const Rig::Variant& variant : rig->outputs()) {
            Job job{file, {}, [content = plan.content(), rig, &variant](Output& output) {
                        bakeSkeleton(content, *rig, variant, output);
                    }};
            job.inputs.addFile(file).add(variant.name);
            if (rig->baseFile())
                job.inputs.addFile(*rig->baseFile());
            // The drawings are read while planning, because their contents are part of what
            // decides whether the job must run.
            for (const Rig::Variant& skin : rig->skins())
                drawingOf(plan.content(), *rig, variant, skin).addTo(job.inputs);
            plan.add(std::move(job));
        }
    }
}

} // namespace bake
