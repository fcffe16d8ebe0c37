#pragma once

#include "engine/render/Sprite.h"
#include "ui/assistant/AssistantState.h"

namespace vq {

class ALSSprite;

/// One light of the assistant. It eases its colour and opacity towards targets, floats about its slot, flies home and
/// flashes. Its figure steps it; lengths are in the figure's points and times in seconds.
class ALSCell : public engine::Sprite {
public:
    static constexpr float CELL_WIDTH = 12;
    static constexpr float FLOAT_OFFSET_WIDTH = 2;
    static constexpr std::uint8_t MIN_OPACITY = 7;
    static constexpr std::uint8_t MAX_OPACITY = 255;
    /// A change of colour or opacity takes about one over this, whatever its size.
    static constexpr float COLOR_CHANGE_SPEED = 3;
    static constexpr float MAX_MOVE_DELAY = 0.4f;
    /// The two differ only so that a lit cell can be told by its target colour.
    static constexpr engine::Color3 COLOR_ON{2, 255, 255};
    static constexpr engine::Color3 COLOR_OFF{0, 255, 255};

    /// What a wandering cell is busy with.
    enum CellWorkState { WORK_FLOAT, WORK_MOVE, WORK_SPARK };

    static ALSCell* create(std::string_view frame, AssistantState state) { return engine::make<ALSCell>(frame, state); }
    bool init(std::string_view frame, AssistantState state);

    ALSSprite* owner = nullptr;
    std::uint8_t minOpacity = MIN_OPACITY;
    float floatOffsetWidth = FLOAT_OFFSET_WIDTH;
    float changeSpeed = COLOR_CHANGE_SPEED;
    float speed = 0;

    void setState(AssistantState state);
    [[nodiscard]] bool hasArrived() const { return arrived_; }
    [[nodiscard]] bool isLit() const { return targetColor_ == COLOR_ON; }

    /// The opacity is scaled by the brightness of the state.
    void setTargetColor(engine::Color3 color, std::uint8_t opacity);
    /// Replaces any target that is still waiting. A delay of 0 never runs out.
    void setTargetColor(engine::Color3 color, std::uint8_t opacity, float delay);
    void lightAfter(float delay) { setTargetColor(COLOR_ON, MAX_OPACITY, delay); }
    void dimAfter(float delay) { setTargetColor(COLOR_OFF, minOpacity, delay); }

    /// The slot: the column from the left and the row from the top.
    void setCoord(engine::Vec2 coord) { coord_ = coord; }
    [[nodiscard]] float cellWidth() const { return cellWidth_; }
    void setCellWidth(float width) { cellWidth_ = width; }
    /// The centre of the figure.
    void setSpritePos(engine::Vec2 position) { spritePos_ = position; }
    void setSpritePos(engine::Vec2 position, float delay);
    void chooseFloatOffset();
    void snapToSlot() { setPosition(spritePos_ + coordOffset() + floatOffset_); }

    void update(float dt) override;

private:
    [[nodiscard]] engine::Vec2 coordOffset() const;
    [[nodiscard]] engine::Vec2 home() const;

    void startGathering();
    void startWandering();
    void setWorkState(CellWorkState work);
    void setNextWorkState();
    void flyElsewhere();

    void updateState(float dt);
    void updateFloating(float dt);
    void updateMoving(float dt);
    void updateRandomFlash(float dt);
    void updateWorking(float dt);
    void startFlash();
    void easeLight(float dt);

    AssistantState state_ = ALS_NONE;
    CellWorkState workState_ = WORK_FLOAT;
    float workTimer_ = 0;

    engine::Vec2 coord_;
    float cellWidth_ = CELL_WIDTH;
    engine::Vec2 spritePos_; ///< While wandering, the cell's own destination.
    engine::Vec2 pendingSpritePos_;
    float spritePosDelay_ = 0;
    engine::Vec2 floatOffset_;

    bool arrived_ = true;
    engine::Vec2 direction_; ///< Shorter than 1 in a turn.
    float maxSpeed_ = 0;
    float turnRate_ = 0;
    float moveDelay_ = 0;

    // Each change runs at a pace fixed by the value it started from.
    engine::Color3 currentColor_{0, 0, 0};
    engine::Color3 startColor_{0, 0, 0};
    engine::Color3 targetColor_{0, 0, 0};
    std::uint8_t targetOpacity_ = 0;
    int opacityDelta_ = 0;
    float opacityFactor_ = 1;

    engine::Color3 delayedColor_;
    std::uint8_t delayedOpacity_ = 0;
    float delayedColorTimer_ = 0;
    float lightUpDelay_ = 0;
    float flashDuration_ = 0;
    float flashTimer_ = 0;
};

} // namespace vq
