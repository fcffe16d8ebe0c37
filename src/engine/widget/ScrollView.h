#pragma once

#include "engine/widget/Panel.h"
#include "engine/widget/ScrollBar.h"

#include <utility>

namespace engine {

enum class ScrollDirection { VERTICAL, HORIZONTAL };
enum class ScrollEvent { CONTAINER_MOVED = 9, SCROLLING_BEGAN = 10 };

/// A clipped window onto a larger container, which holds its children and is moved by dragging, by the wheel or over
/// time. The container's y is view height minus inner height at the top and 0 at the bottom; its x is 0 at the left.
/// A percentage runs along the direction of scrolling, from 0 at the top or left to 100.
class ScrollView : public Panel {
public:
    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    void setDirection(ScrollDirection direction);

    [[nodiscard]] Node* innerContainer() const { return container_; }
    [[nodiscard]] Vec2 innerPosition() const { return container_->position(); }
    [[nodiscard]] Size innerSize() const { return container_->contentSize(); }
    /// Never smaller than the view. Brings the top into view.
    void setInnerSize(Size size);

    /// 0 when there is nothing to scroll.
    [[nodiscard]] float scrolledPercent() const;
    /// Also ends inertia and a timed scroll.
    void jumpToPercent(float percent);
    void jumpToTop() { jumpToPercent(0); }
    /// Scrolls at a steady speed, starting when the view is in the running scene and `hold` seconds have passed there;
    /// a touch or the wheel interrupts it.
    void scrollToPercent(float percent, float seconds, float hold = 0);
    void scrollToTop(float seconds) { scrollToPercent(0, seconds); }
    void scrollToBottom(float seconds) { scrollToPercent(100, seconds); }
    /// Sets out for the bottom at `speed` points a second, after `hold` seconds; content that fits stays where it is.
    void crawlToBottom(float speed, float hold = 0) { scrollToPercent(100, (range() - offset()) / speed, hold); }
    void stopScrolling();

    /// What scrolls fades out over this many points towards the view's upper and lower edges, so that a line is never
    /// shown cut. 0 for a plain clip.
    void setEdgeFade(float top, float bottom);
    /// The depths given to `setEdgeFade`, top first.
    [[nodiscard]] std::pair<float, float> edgeFade() const;

    void setScrollBar(const ScrollBarStyle& style);
    void setScrollBarEnabled(bool enabled);

    /// Lets a vertical view whose container is also wider than itself follow a drag that sets out sideways. A bar of
    /// that style along the lower edge shows that there is more, and can be dragged too.
    void enablePanning(const ScrollBarStyle& style);
    /// Points from the container's left edge to the view's.
    [[nodiscard]] float pan() const { return -innerPosition().x; }
    void setPan(float pan);

    void onEvent(std::function<void(ScrollEvent)> listener) { listener_ = std::move(listener); }
    /// Hands wheel turns to `handler` in place of scrolling: for a view that turns whole pages.
    void setWheelHandler(std::function<void(float notches)> handler) { wheelHandler_ = std::move(handler); }

    using Node::addChild;
    void addChild(Node* child, int z) override { container_->addChild(child, z); }
    void removeChild(Node* child, CleanUp cleanUp = CleanUp::YES) override { container_->removeChild(child, cleanUp); }
    void update(float dt) override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(float notches) override;
    void onEnter() override;
    void onExit() override;
    void onSizeChanged() override;
    [[nodiscard]] const Node& contentHolder() const override { return *container_; }

    /// Points from the top or left end to the view, and the most that can be.
    [[nodiscard]] float offset() const;
    [[nodiscard]] float range() const;
    void setOffset(float offset);

private:
    friend class Widget;

    struct Drag {
        int finger = 0;
        float reached = 0;   ///< The finger's place along the axis when the container last followed it.
        float travelled = 0; ///< Points since the last step.
        float speed = 0;     ///< Points a second, smoothed.
        bool scrolling = false;
        float startPan = 0;
        bool panning = false;
    };

    struct Glide {
        float target = 0;
        float speed = 0;    ///< Points a second, for a steady glide.
        float easeRate = 0; ///< For one that slows down instead.
        float hold = 0;     ///< Seconds to wait before it moves.
    };

    // A widget inside passes its touches on through these. Hearing one twice does no harm.
    void beginDrag(const Touch& touch);
    /// True once the drag has become a scroll.
    bool continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);

    /// True once the drag has become a pan.
    bool continuePan(const Touch& touch);

    [[nodiscard]] float panRange() const { return panBar_ ? innerSize().width - contentSize().width : 0; }
    [[nodiscard]] float alongAxis(Vec2 point) const;
    void glide(float dt);
    void resizeContainer();
    void updateBar();
    void send(ScrollEvent event);

    Node* container_;
    ScrollBar* bar_;
    ScrollBar* panBar_ = nullptr;
    std::function<void(ScrollEvent)> listener_;
    std::function<void(float)> wheelHandler_;
    ScrollDirection direction_ = ScrollDirection::VERTICAL;
    Size wantedInnerSize_;
    std::optional<Drag> drag_;
    std::optional<Glide> glide_;
};

} // namespace engine
