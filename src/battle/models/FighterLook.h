#pragma once

#include "battle/models/BaseModel.h"
#include "core/sound/SoundIds.h"
#include "effects/ShatterBlock.h"

namespace vq {

/// How a body's animations are named. N is the team's variant.
enum class Gait {
    WALKS,  ///< "stand_N", "left_N", "up_N" and "down_N"
    GLIDES, ///< "animation_N", whatever it does
    FIXED,  ///< "F"; the same for every team and theme, and without a trick
};

/// All that tells one armed model from another.
struct FighterLook {
    ModelId modelId;
    /// The body skeleton's name.
    std::string_view body;
    Gait gait;
    float bodyScale;
    float weaponScale;
    float avatarScale;
    BaseModel::Ellipse weaponEllipse;
    /// Added to the body's size to give `modelSize`.
    engine::Size margin;
    ShatterBlock shatter;
    /// A shot plays one of `fireSoundCount` sounds from this one on.
    SoundId fireSound{};
    int fireSoundCount = 0;
    /// The teams that have colours of their own; all others share those of team 2.
    int variants = 2;
    float bodyRadius = BaseModel::USUAL_RADIUS;
    engine::Vec2 bodyOffset;
};

/// Null for a core and for an unknown id.
const FighterLook* findFighterLook(int modelId);

} // namespace vq
