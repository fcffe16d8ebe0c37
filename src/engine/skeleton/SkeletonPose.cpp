/*
 * Turns the player's clock into a list of pictures with their transforms and colours. compute
 * samples the current animation, blends in the one fading out, places the bones and then collects
 * the visible slots; each stage reads what the one before it left in the members. The pictures
 * point into the data passed in, so bounds describes the last compute and needs that data alive.
 */
#include "engine/skeleton/SkeletonPose.h"

#include "engine/skeleton/AnimationPlayer.h"

namespace engine {
namespace {

using enum Channel;

constexpr float FULL_TURN = 360;

void sample(const SkeletonData& data, const AnimationPlayer::Playing& playing, std::vector<BoneValues>& values) {
    values.clear();
    // Rest values go in first, so a channel without a track keeps its own.
    for (const Bone& bone : data.bones)
        values.push_back(bone.rest);
    if (!playing.animation)
        return;
    const float time = playing.time();
    for (const Track& track : playing.animation->tracks)
        values[track.bone][track.channel] = track.valueAt(time, playing.animation->duration);
}

/// Visibility and skin have nothing in between, so they are those of `to` from the start.
void blend(const BoneValues& from, BoneValues& to, float weight) {
    for (const Channel channel : {X, Y, SCALE_X, SCALE_Y, RED, GREEN, BLUE, ALPHA})
        to[channel] = std::lerp(from[channel], to[channel], weight);
    // Turns the shorter way: from 350 to 10 at weight 0.25, the remainder of 340 is -20, three
    // quarters of it are -15, and 10 becomes -5, the same as 355.
    to[ROTATION] += std::remainder(from[ROTATION] - to[ROTATION], FULL_TURN) * (1 - weight);
}

ColorF tinted(ColorF inherited, const BoneValues& values) {
    const auto share = [&](Channel channel) { return std::clamp(values[channel], 0.0f, 1.0f); };
    return {inherited.r * share(RED), inherited.g * share(GREEN), inherited.b * share(BLUE),
            values[VISIBLE] > 0 ? inherited.a * share(ALPHA) : 0};
}

} // namespace

void SkeletonPose::compute(const SkeletonData& data, const AnimationPlayer& player) {
    sample(data, player.current(), values_);
    if (const float weight = player.weight(); weight < 1 && player.fadingOut().animation) {
        sample(data, player.fadingOut(), fadingValues_);
        for (std::size_t i = 0; i < values_.size(); ++i)
            blend(fadingValues_[i], values_[i], weight);
    }
    placeBones(data);
    collectPictures(data);
}

Rect SkeletonPose::bounds(const Transform& transform) const {
    // Starting from no box keeps the origin out of the union when the pictures lie elsewhere.
    std::optional<Rect> all;
    for (const Picture& picture : pictures_) {
        const Rect box = (transform * picture.toSkeleton).bounds(picture.image->area);
        all = all ? all->united(box) : box;
    }
    return all.value_or(Rect{transform.origin, {}});
}

void SkeletonPose::placeBones(const SkeletonData& data) {
    placed_.resize(data.bones.size());
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Bone& bone = data.bones[i];
        const BoneValues& values = values_[i];
        // The parent has a lower index and is therefore already placed.
        PlacedBone placed = bone.parent == Bone::NO_PARENT ? PlacedBone{} : placed_[bone.parent];
        placed.color = tinted(placed.color, values);
        // Alpha is a product down the tree, so whatever hangs below a hidden bone is hidden too
        // and needs no transform.
        if (placed.color.a > 0)
            placed.toSkeleton = placed.toSkeleton * Transform::of(bone.pivot + Vec2{values[X], values[Y]},
                                                                  values[ROTATION], {values[SCALE_X], values[SCALE_Y]});
        if (values[SKIN] >= 0)
            placed.skin = toChannel(values[SKIN]);
        placed_[i] = placed;
    }
}

void SkeletonPose::collectPictures(const SkeletonData& data) {
    pictures_.clear();
    for (const Slot& slot : data.slots) {
        const PlacedBone& bone = placed_[slot.bone];
        // A skin number beyond the slot's list shows nothing.
        if (bone.color.a > 0 && bone.skin < slot.skins.size() && slot.skins[bone.skin].area.size.width > 0)
            pictures_.push_back({&slot.skins[bone.skin], bone.toSkeleton, bone.color, slot.additive});
    }
}

} // namespace engine
