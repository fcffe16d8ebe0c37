#pragma once

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class AnimationPlayer;

/// A skeleton at one moment, as the list of pictures to draw. Allocates nothing once warm.
class SkeletonPose {
public:
    struct Picture {
        const SlotImage* image;
        Transform toSkeleton;
        ColorF color;
        bool additive;
    };

    void compute(const SkeletonData& data, const AnimationPlayer& player);

    /// Those that show, in drawing order.
    [[nodiscard]] const std::vector<Picture>& pictures() const { return pictures_; }
    /// The box around the pictures, once `transform` has moved them.
    [[nodiscard]] Rect bounds(const Transform& transform) const;

private:
    struct PlacedBone {
        Transform toSkeleton;
        ColorF color;
        std::size_t skin = 0;
    };

    void placeBones(const SkeletonData& data);
    void collectPictures(const SkeletonData& data);

    std::vector<BoneValues> values_;
    std::vector<BoneValues> fadingValues_;
    std::vector<PlacedBone> placed_;
    std::vector<Picture> pictures_;
};

} // namespace engine
