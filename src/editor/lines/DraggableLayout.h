#pragma once

#include "engine/widget/Panel.h"

namespace vq {

enum DraggableWidgetId { WIDGET_LAYOUT, WIDGET_CHIP, WIDGET_LINE };

/// Base of what can be dragged in the program window. It hands its touches to the window, and knows how to follow a
/// finger, to hide behind its snapshot and to spring home. Anchored at its centre.
class DraggableLayout : public engine::Panel {
public:
    static constexpr float TAP_DISTANCE = 10;
    static bool isTap(const engine::Touch& touch) { return touch.position.distance(touch.start) < TAP_DISTANCE; }

    DraggableLayout();

    [[nodiscard]] virtual DraggableWidgetId getWidgetId() const { return WIDGET_LAYOUT; }

    /// Where the widget belongs, in its parent's space.
    [[nodiscard]] engine::Vec2 homePosition() const { return homePosition_; }
    /// Gives the widget a new home and takes it there. A move that is already heading there goes on undisturbed.
    void moveHome(engine::Vec2 home, bool animated);
    /// Puts the widget at `point`, from where the next animated `moveHome` takes it.
    void dropAt(engine::Vec2 point);

    /// Holds the widget at that offset from its home; zero lets it spring back.
    void setDragForce(engine::Vec2 force);
    void startDrag();
    void endDrag();
    [[nodiscard]] bool isDragging() const { return isDragging_; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Vec2 homePosition_;
    bool isDragging_ = false;
};

} // namespace vq
