#pragma once

#include "battle/models/FighterLook.h"

namespace vq {

/// The model of every robot with a weapon, the turret included. Destroyed, it shatters and vanishes.
class FighterModel : public BaseModel {
public:
    /// `look` must outlive the model.
    bool init(const FighterLook& look, int team);

    void fire() override;
    void doTrick() override;
    void stopTrick() override;
    [[nodiscard]] float getAvatarScale() const override { return look_->avatarScale; }

protected:
    void showState(const BaseRobot* robot) override;

private:
    [[nodiscard]] std::string bodyFile() const;
    /// `stem` with the team's variant: "fire_2".
    [[nodiscard]] std::string inVariant(std::string_view stem) const;
    /// The body's animation; `walk` is its stem for a body that walks.
    [[nodiscard]] std::string bodyAnimation(std::string_view walk) const;
    [[nodiscard]] bool hasTrick() const;
    void setMixes();

    const FighterLook* look_ = nullptr;
    int variant_ = 1;
};

} // namespace vq
