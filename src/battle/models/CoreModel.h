#pragma once

#include "battle/models/BaseModel.h"

namespace vq {

/// A core: a ball above a base, without a weapon. Destroyed, it stays on the map and turns the other side's colour.
class CoreModel : public BaseModel {
public:
    /// `id` is one of the two cores.
    bool init(ModelId id);

    [[nodiscard]] float getAvatarScale() const override { return 0.5f; }

    engine::SkeletonNode* coreBase = nullptr;

protected:
    void showState(const BaseRobot* robot) override;

private:
    /// `prefix` goes before the name of each animation.
    void show(engine::SkeletonNode& part, std::string_view prefix) const;

    int theme_ = 1;
};

} // namespace vq
