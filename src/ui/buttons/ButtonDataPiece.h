#pragma once

#include "engine/widget/Button.h"

namespace vq {

/// A fragment of the story that floats beside its level on the level map. Once started it drifts, turns and sends out
/// waves for as long as it lives.
class ButtonDataPiece : public engine::Button {
public:
    static ButtonDataPiece* create() { return engine::make<ButtonDataPiece>(); }
    static ButtonDataPiece* create(int id, std::string_view text, bool enabled) {
        return engine::make<ButtonDataPiece>(id, text, enabled);
    }
    bool init() { return true; }
    bool init(int id, std::string_view text, bool enabled);

    /// The place of the piece's level on the map, from 1.
    int id = 0;
    /// What the diary shows.
    std::string text;
    std::string imagePath;
    bool aboveLevel = false;
    /// The centre of the drift.
    engine::Vec2 homePosition;
    /// Where the map's lines attach, from the piece's centre.
    engine::Vec2 jointLeft;
    engine::Vec2 jointRight;

    /// Puts the joints on the side that faces the level.
    void initJoints();
    void startMove();
    void startRotate();
    /// The waves are added to the piece's parent.
    void startEmitWave();
    /// How far from its home any part of the piece may come while it drifts and turns.
    [[nodiscard]] float reach() const;

protected:
    void showLook(engine::ButtonVisualState look) override;
    [[nodiscard]] engine::Button* createCloneInstance() const override { return create(); }

private:
    void emitWave();

    std::string pulseImage_;
};

} // namespace vq
