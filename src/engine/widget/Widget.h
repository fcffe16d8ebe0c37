#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/widget/Placement.h"

#include <functional>
#include <optional>

namespace engine {

class ScrollView;

/// The looks of a widget. Only a button that tracks the pointer ever has the hover look.
enum ButtonVisualState { BUTTON_NORMAL, BUTTON_HOVER, BUTTON_PRESSED, BUTTON_DISABLED };

/// A node that can be pressed, enabled and laid out. It is anchored at its centre, its opacity cascades, and touch is
/// off until asked for. It follows one finger at a time and owns its node's touch and wheel listeners.
class Widget : public Node {
public:
    Widget();

    // Touch.

    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// Whether a touch or wheel turn that the widget takes is hidden from what lies behind it; on by default.
    void setSwallowsTouches(bool swallows) { listeners().touch.swallows = swallows; }
    /// Whether a drag that starts here also scrolls the enclosing scroll view; on by default.
    void setPropagatesTouches(bool propagates) { propagatesTouches_ = propagates; }

    /// Sets what a press released inside the widget does, and switches touch on. The handler may remove the widget.
    void onClick(std::function<void()> handler);
    /// Where the latest touch ended, in world points.
    [[nodiscard]] Vec2 touchEndPosition() const { return touchEnd_; }

    /// For what cannot be taken back, such as starting the battle or leaving the screen: a press that falls where
    /// something covered the screen in the moment before (`InputDispatcher::DELIBERATE_SECONDS`) was meant for that,
    /// and so was one in the moment after what covers the screen with the widget on it came up; either is taken
    /// without effect. Off by default.
    void setDeliberate(bool deliberate) { deliberate_ = deliberate; }
    /// For how much longer a deliberate widget takes a press at the world point without effect; 0 when it is heard,
    /// and always for a widget that is not deliberate.
    [[nodiscard]] double deliberateHoldAt(Vec2 point) const;
    /// For what adds or removes something: the second press of a double press, one that comes within
    /// `InputDispatcher::HOLD_SECONDS` of its last click, is taken without effect, so that a double press adds or
    /// removes one thing. Off by default.
    void setIgnoresSecondPress(bool ignores) { ignoresSecondPress_ = ignores; }

    /// Whether the world point lies on the widget, whatever its state.
    [[nodiscard]] virtual bool hitTest(Vec2 point) const;
    /// Where in its own space the widget is pressed, for a picture that shows on only a part of its frame; none for
    /// all of its content.
    void setHitArea(std::optional<Rect> area) { hitArea_ = area; }
    /// Whether a touch at the world point would be taken, were nothing in front.
    [[nodiscard]] bool takesTouchAt(Vec2 point) const;

    // State.

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// A disabled widget takes no touches. Sets the brightness too.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isBright() const { return bright_; }
    /// A widget that is not bright has the disabled look, but may still be enabled.
    void setBright(bool bright);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // Size. A widget has the natural size of what it shows until it is given a size of its own.

    [[nodiscard]] Size contentSize() const override { return fitsContent_ ? naturalSize() : customSize_; }
    void setContentSize(Size size) override;
    [[nodiscard]] bool fitsContent() const { return fitsContent_; }
    /// Switching it off brings back the size last given, or keeps the natural size when there was none.
    virtual void setFitsContent(bool fits);

    // The layout pass.

    void setPlacement(const Placement& placement) { placement_ = placement; }
    /// Gives every widget below this one the position and size that its placement takes from its parent's size.
    void applyLayout();

protected:
    /// Returning true claims the touch. An override calls its base first.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Precedes the click handler.
    virtual void onClicked() {}
    /// A wheel turn over the widget; true when it scrolled something.
    virtual bool onWheel(float notches);
    void onExit() override;

    /// Called whenever the state asks for another look.
    virtual void showLook(ButtonVisualState /*look*/) {}
    /// The look that the state asks for.
    [[nodiscard]] ButtonVisualState stateLook() const;
    /// Whether the finger on the widget has moved since it came down.
    [[nodiscard]] bool hasTouchMoved() const { return touchMoved_; }
    /// Whether a widget in front of this one would swallow a touch at the world point.
    [[nodiscard]] bool isCoveredAt(Vec2 point) const;

    /// What `setHitArea` set, if anything.
    [[nodiscard]] const std::optional<Rect>& hitArea() const { return hitArea_; }
    [[nodiscard]] virtual Size naturalSize() const { return customSize_; }
    virtual void onSizeChanged() {}
    /// Whether what lies outside the widget's rectangle is neither drawn nor touched.
    [[nodiscard]] virtual bool clipsChildren() const { return false; }

private:
    void listenToInput();
    bool beginTouch(const Touch& touch);
    void finishTouch(const Touch& touch, void (Widget::*handler)(const Touch&));
    void setState(bool bright, bool highlighted);
    [[nodiscard]] ScrollView* enclosingScrollView() const;
    [[nodiscard]] ScrollView* draggedScrollView() const;
    [[nodiscard]] static bool swallowsAt(Node& node, Vec2 point);

    std::function<void()> clickHandler_;
    Placement placement_;
    Size customSize_;
    std::optional<Rect> hitArea_;
    Vec2 touchEnd_;
    std::optional<int> finger_;
    bool touchEnabled_ = false;
    bool propagatesTouches_ = true;
    bool touchMoved_ = false;
    bool pressTakenOver_ = false;
    bool deliberate_ = false;
    bool ignoresSecondPress_ = false;
    /// By the frame driver's clock.
    double lastClickAt_ = -1e9;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool fitsContent_ = true;
};

} // namespace engine
