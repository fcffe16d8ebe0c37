#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
struct Listeners;

/// Whether a node that leaves the tree drops its actions and updates (and those of all below it).
enum class CleanUp { NO, YES };

/// One element of the scene tree, owned by its parent. Positions are in points from the parent's lower left corner, y
/// upward; rotation is in degrees, clockwise. A removed node lives to the end of the frame, so a handler may remove
/// its own node and go on.
class Node : public Ref {
public:
    static constexpr int NO_TAG = -1;
    static constexpr unsigned DEFAULT_CAMERA_MASK = 1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    bool init() { return true; }

    // The tree. Children are kept in drawing order: by z, then by arrival.

    /// Adds at the child's own z. A null child (a picture that failed to load) is ignored.
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    void addChild(Node* child, int z, int tag);
    virtual void addChild(Node* child, int z);
    virtual void removeChild(Node* child, CleanUp cleanUp = CleanUp::YES);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren(CleanUp cleanUp = CleanUp::YES);
    void removeFromParent(CleanUp cleanUp = CleanUp::YES);

    [[nodiscard]] Node* parent() const { return parent_; }
    /// A copy, good to the end of the frame whatever happens to the tree meanwhile.
    [[nodiscard]] std::vector<Node*> children() const;
    [[nodiscard]] std::size_t childCount() const { return contentHolder().children_.size(); }
    [[nodiscard]] Node* childByTag(int tag) const;
    [[nodiscard]] Node* childByName(std::string_view name) const;
    /// This node or else the first one below it with that name, depth first.
    [[nodiscard]] Node* find(std::string_view name);

    [[nodiscard]] int z() const { return z_; }
    /// A new z counts as a new arrival among the siblings.
    void setZ(int z);
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Placement.

    [[nodiscard]] Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    [[nodiscard]] float scaleX() const { return scale_.x; }
    [[nodiscard]] float scaleY() const { return scale_.y; }
    virtual void setScaleXY(float x, float y) { scale_ = {x, y}; }
    void setScale(float scale) { setScaleXY(scale, scale); }
    void setScaleX(float x) { setScaleXY(x, scale_.y); }
    void setScaleY(float y) { setScaleXY(scale_.x, y); }

    /// Scales evenly so that the content is `width` wide; a node without width stays as it is.
    void scaleToWidth(float width) {
        if (const float own = contentSize().width; own > 0)
            setScale(width / own);
    }
    /// The same, but never beyond the node's own size.
    void shrinkToWidth(float width) { scaleToWidth(width < contentSize().width ? width : contentSize().width); }

    [[nodiscard]] float rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }

    /// The point, in fractions of the content size, that sits at the position and about which the node turns.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When set, the lower left corner sits at the position and the anchor is only the pivot.
    void setAnchorIsPivotOnly(bool pivotOnly) { anchorIsPivotOnly_ = pivotOnly; }

    /// Virtual so that text can put off its layout until somebody asks.
    [[nodiscard]] virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    [[nodiscard]] Transform transformToParent() const;
    [[nodiscard]] Transform transformToWorld() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse().apply(world); }
    /// The box around the content, in the parent's space.
    [[nodiscard]] virtual Rect boundingBox() const;
    /// The box, in world points, around the content of this node and of every descendant on show; none when nothing
    /// with a size is on show.
    [[nodiscard]] std::optional<Rect> shownBounds() const;

    // Appearance.

    [[nodiscard]] bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Whether this node and all its ancestors are visible.
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] Color3 color() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }

    /// Whether the children's opacity is multiplied by this node's. Inner children always inherit opacity and colour.
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// The node's own values times what it inherits.
    [[nodiscard]] std::uint8_t displayedOpacity() const;
    [[nodiscard]] Color3 displayedColor() const;

    [[nodiscard]] unsigned cameraMask() const { return cameraMask_; }
    /// Chooses the cameras that draw this node and those below it at this moment.
    void setCameraMask(unsigned mask);

    /// Draws the node and its children, if visible. Override to wrap them (clipping) or to draw them another way.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

    // Time. Actions and updates run only while the node is in the running scene and not paused.

    [[nodiscard]] bool isRunning() const { return running_; }

    /// An action runs on one node, once.
    void runAction(Action* action, int tag = NO_TAG);
    void stopAllActions();
    /// Stops every action with that tag.
    void stopActions(int tag);
    [[nodiscard]] bool hasAction(int tag) const;
    [[nodiscard]] int actionCount() const;

    /// Has `update` called in every step, after all actions, by ascending priority.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Holds this node's own actions and update.
    virtual void setPaused(bool paused) { paused_ = paused; }
    [[nodiscard]] bool isPaused() const { return paused_; }

    // Input.

    /// Assign to listen (engine/input/Listeners.h): `listeners().keys.released = [this](Key key) { ... };`
    Listeners& listeners();

    /// For what covers its screen, such as a dialog: when it goes away (it leaves the running scene or is hidden),
    /// presses are held for a moment, so that a press meant for it never lands on what lay beneath; and when it comes
    /// up, so that one meant for what it covers never lands on it.
    void setCovers(bool covers) { covers_ = covers; }
    [[nodiscard]] bool covers() const { return covers_; }
    /// When a node that covers the screen last came up over a screen that was on show, on the frame clock; never for
    /// one that came up with its screen.
    [[nodiscard]] double arrivedAt() const { return arrivedAt_; }
    /// What it covers, in world points: its content, or the whole screen when it has no size of its own.
    [[nodiscard]] Rect coveredArea() const;

protected:
    /// Draws the node itself, between its children of negative z and the others.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// The node and all below it have joined the running scene. An override need call its base only above `Node`.
    virtual void onEnter() {}
    /// The fade into the scene is over; follows `onEnter` at once when there is none.
    virtual void onEnterTransitionFinished() {}
    virtual void onExit() {}

    /// Adds a part of the node's own look, which child lists, searches and `removeAllChildren` do not see.
    void addInnerChild(Node* child, int z);

    /// The node whose children count as this one's: itself, or the container of a scroll view.
    [[nodiscard]] virtual const Node& contentHolder() const { return *this; }

private:
    friend class FrameDriver;
    friend class InputDispatcher;
    friend class Scheduler;

    struct RunningAction {
        RefPtr<Action> action; ///< Null once stopped.
        int tag = NO_TAG;
        double elapsed = 0;
        bool begun = false;
    };

    void adopt(Node* child, int z, bool inner);
    std::vector<RefPtr<Node>>& siblings() const;
    template <class OnChild, class OnSelf>
    void inDrawingOrder(OnChild onChild, OnSelf onSelf);
    [[nodiscard]] std::vector<Node*> allChildren() const;
    void collectListening(std::vector<Node*>& nodes);

    void enter();
    void finishEntering();
    void exit();
    void cleanUp();
    void stepActions(float dt);

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Node>> innerChildren_;
    std::string name_;
    int z_ = 0;
    int tag_ = NO_TAG;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;

    unsigned cameraMask_ = DEFAULT_CAMERA_MASK;
    Color3 color_;
    std::uint8_t opacity_ = 255;

    bool inner_ = false;
    bool anchorIsPivotOnly_ = false;
    bool visible_ = true;
    bool covers_ = false;
    /// Long before any clock.
    static constexpr double NEVER = -1e9;
    double arrivedAt_ = NEVER;
    bool cascadesOpacity_ = false;
    bool running_ = false;
    bool entered_ = false; ///< `onEnterTransitionFinished` has been heard.
    bool paused_ = false;
    bool wantsUpdate_ = false;

    int updatePriority_ = 0;
    std::uint64_t updateTicket_ = 0; ///< Equal priorities run in the order of their `scheduleUpdate` calls.
    int updateSlot_ = -1;            ///< The scheduler's indices of this node, or -1.
    int actionSlot_ = -1;
    std::vector<RunningAction> actions_;
    std::unique_ptr<Listeners> listeners_;
};

} // namespace engine
