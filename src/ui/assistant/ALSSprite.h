#pragma once

#include "engine/scene/Node.h"
#include "ui/assistant/AssistantState.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Sprite;
class SpriteBatch;
} // namespace engine

namespace vq {

class ALSCell;
class ALSDialog;
class SparkBatchNode;

/// The assistant: 9 by 9 light cells that draw faces, talk, scatter over the screen and gather again.
/// The node itself stays at its parent's origin, and the figure is centred on a home point inside it.
class ALSSprite : public engine::Node {
public:
    /// The sheet with the frames "als_cell", "als_cell_glow", "als_particle" and "als_bg".
    static constexpr std::string_view SHEET = "ui/als_sprite/als_sprite.plist";

    static ALSSprite* create(engine::Vec2 home, AssistantState state) { return engine::make<ALSSprite>(home, state); }
    bool init(engine::Vec2 home, AssistantState state);

    int wanderZOrder = 0; ///< The node's z in `ALS_WANDER`.
    int normalZOrder = 0; ///< And in every other state.
    /// The line of the next `ALS_TALK` and the face of the next `ALS_SHOW_FACE`; 0 or less draws one at random.
    int pendingDialogueId = 0;
    int pendingFaceId = 0;
    /// What follows the gathering; talking when there is none.
    AssistantState queuedState = ALS_NONE;
    float talkDuration = 8;
    bool showBackground = true;
    /// Where `say` puts the bubble: beside the figure, or under it for a figure at the top of a narrow column.
    enum class Bubble { BESIDE, BELOW };
    Bubble bubble = Bubble::BESIDE;
    /// A bubble beside the figure keeps above this height, bob and all, where a screen shows what the bubble may not
    /// lie over; it rises as far as it must, and no higher than the top of the screen.
    std::optional<float> bubbleFloor;
    /// What such a bubble may not lie over either, in the parent's space: the screen's own controls.
    std::vector<engine::Rect> keepClear;

    [[nodiscard]] AssistantState state() const { return state_; }
    /// Ignored while the cells are still gathering, and for the state in force unless that is `ALS_SHOW_FACE`.
    void setState(AssistantState state);
    /// Gathers the cells at a new home.
    void moveTo(engine::Vec2 home);
    [[nodiscard]] engine::Vec2 homePos() const { return homePos_; }

    /// Shows the bubble on the right of the figure, or on the left when the screen has no room there; or below it.
    void say(std::string_view text);
    void hideDialog();
    /// One of the chirps that go with a line, at random.
    static void playVoice();

    /// Row by row from the top.
    [[nodiscard]] std::span<ALSCell* const> cells() const { return cells_; }
    [[nodiscard]] float getCellWidth() const;
    void setCellWidth(float width);
    void resetCellWidth();
    /// The opacity of a cell that is not lit.
    void setMinOpacity(std::uint8_t opacity);
    void resetMinOpacity();
    /// How far a cell drifts from its slot.
    void setFloatOffsetWidth(float width);
    void resetFloatOffsetWidth();
    /// The speed from which the cells' flight eases on.
    void setSpeed(float speed);

    void burstSpark(const ALSCell& cell);
    void update(float dt) override;

private:
    enum class BlinkPhase { OPEN, HALF_CLOSED, CLOSED };

    void createCells(AssistantState state);
    void showPendingFace();
    void sayPendingLine();
    void applyFace(int faceId);
    void setChangeSpeed(float speed);

    void finishGathering();
    void updateStateTime(float dt);
    void updateBlink(float dt);
    void setEyes(BlinkPhase phase);
    void updateBackground(float dt);
    void maybeAddGlint();

    engine::SpriteBatch* batch_ = nullptr;
    engine::Sprite* background_ = nullptr;
    SparkBatchNode* sparkBatch_ = nullptr;
    ALSDialog* dialog_ = nullptr; ///< Made for the first line.
    std::vector<ALSCell*> cells_;

    AssistantState state_ = ALS_NONE;
    engine::Vec2 homePos_;
    bool gathered_ = false;
    float stateTime_ = 0;

    bool blinking_ = false;
    BlinkPhase blinkPhase_ = BlinkPhase::OPEN;
    float blinkElapsed_ = 0;
    float blinkInterval_ = 0;
};

} // namespace vq
