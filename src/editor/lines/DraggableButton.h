#pragma once

#include "core/chips/ChipInfo.h"
#include "editor/lines/DraggableLayout.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace vq {

/// What became of a chip in the latest run of its program.
enum ChipDebugResult : int {
    RESULT_NONE = -1,
    RESULT_PASSED = 0,
    RESULT_FAILED = 1,
    RESULT_SUPERSEDED = 3, ///< Executed, but a later line executed the same command.
};

/// One chip on a program line, which owns it. A tap opens the parameter editor on it.
class DraggableButton : public DraggableLayout {
public:
    /// From one chip of a line to the next, in points.
    static constexpr float BUTTON_WIDTH = 89;
    static constexpr engine::Color3 COLOR_CONDITION{0, 132, 255};
    static constexpr engine::Color3 COLOR_COMMAND{0, 183, 116};

    /// A blank chip.
    static DraggableButton* create(ChipCategory category) { return engine::make<DraggableButton>(category); }
    bool init(ChipCategory category);

    [[nodiscard]] DraggableWidgetId getWidgetId() const override { return WIDGET_CHIP; }

    /// Whoever changes it in place calls `updateLabel`.
    ChipInfo chipInfo;
    /// The number of its line, from 1; 0 while it is on none.
    int lineIndex = 0;
    /// Its number in the program as last loaded or written, and the object id of that program's robot.
    int uid = -1;
    int robotId = -1;
    /// Set by a drop that takes the chip off its line.
    bool leavesLine = false;

    void setChipInfo(const ChipInfo& info);
    /// Redraws the face from `chipInfo`.
    void updateLabel();

    // The live view.

    [[nodiscard]] ChipDebugResult debugResult() const { return debugResult_; }
    /// Shows only after `updateDebugUI`.
    void setDebugResult(ChipDebugResult result) { debugResult_ = result; }
    /// Forgets the result; `full` also takes the marks and the grey off.
    void clearDebugInfo(bool full);
    void updateDebugUI();
    [[nodiscard]] bool isGray() const { return isGray_; }
    void setGray(bool gray);

protected:
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void addText();
    /// True when the chip has gone.
    bool leaveIfDropped();
    void openSettings();

    engine::Sprite* frame_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* rightSign_ = nullptr;
    engine::Sprite* wrongSign_ = nullptr;
    engine::Label* text_ = nullptr;
    ChipDebugResult debugResult_ = RESULT_NONE;
    bool isGray_ = false;
    bool touchMoved_ = false;
};

} // namespace vq
