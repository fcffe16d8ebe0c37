// The actions that change one property of a node, or do one thing.

#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Notes a `State` when it begins and then applies it with the progress.
template <class Begin, class Apply>
class Change final : public Action {
public:
    Change(float seconds, Begin begin, Apply apply)
        : Action(seconds), begin_(std::move(begin)), apply_(std::move(apply)) {}

    // Replaces the state of any earlier run, so a repetition starts from the node as it is then.
    void begin(Node& node) override { state_ = begin_(node); }

    void seek(Node& node, double time) override {
        // An action of no length applies in full at once, which also avoids dividing by zero.
        // Progress is not clamped: under an ease that overshoots it can fall below 0 or exceed 1.
        apply_(node, state_, duration() > 0 ? static_cast<float>(time / duration()) : 1.0f);
    }

private:
    Begin begin_;
    Apply apply_;
    // Takes whatever type `begin_` returns. It is handed to `apply_` as a modifiable value, which
    // lets a move adjust its way between steps.
    std::invoke_result_t<Begin, Node&> state_{};
};

template <class Begin, class Apply>
Action* change(float seconds, Begin begin, Apply apply) {
    Action* action = new Change(seconds, std::move(begin), std::move(apply));
    keepUntilFrameEnd(action);
    return action;
}

// For actions that need nothing from the start. The 0 is a dummy, since `Change` has to store some
// state and a member cannot be void.
template <class Apply>
Action* stateless(float seconds, Apply apply) {
    return change(
        seconds, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float progress) { apply(node, progress); });
}

template <class Value>
struct Span {
    Value from;
    Value to;
};

// `destination` is asked once, at the beginning, with the node's position at that time; this lets
// absolute targets and offsets share the code.
template <class Destination>
Action* move(float seconds, Destination destination) {
    struct Way : Span<Vec2> {
        Vec2 last;
    };
    return change(
        seconds,
        [destination](Node& node) {
            return Way{{node.position(), destination(node.position())}, node.position()};
        },
        [](Node& node, Way& way, float progress) {
            // Whatever else has moved the node since the last step shifts the whole way.
            const Vec2 shift = node.position() - way.last;
            // Take a way from 0 to 100 with the node at 50. If something else pushes it to 60, the
            // way becomes 10 to 110, and progress 0.6 then puts it at 70.
            way.from += shift;
            way.to += shift;
            // The end is used directly because the interpolated sum could miss it by a rounding
            // error.
            node.setPosition(progress == 1 ? way.to : way.from + (way.to - way.from) * progress);
            // Read back from the node, so that a setter which adjusts the position is not mistaken
            // for outside movement at the next step.
            way.last = node.position();
        });
}

template <class Turn>
Action* rotate(float seconds, Turn turn) {
    return change(
        seconds,
        [turn](Node& node) {
            // Both angles are fixed here. Unlike a move, a rotation overwrites any angle set by
            // others while it runs.
            return Span<float>{node.rotation(), node.rotation() + turn(node.rotation())};
        },
        [](Node& node, const Span<float>& span, float progress) {
            node.setRotation(std::lerp(span.from, span.to, progress));
        });
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    return toChannel(std::lerp(static_cast<float>(from), static_cast<float>(to), progress));
}

} // namespace

Action* moveTo(float seconds, Vec2 position) {
    return move(seconds, [position](Vec2) { return position; });
}

Action* moveBy(float seconds, Vec2 offset) {
    return move(seconds, [offset](Vec2 from) { return from + offset; });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return change(
        seconds,
        [](Node& node) {
            return Vec2{node.scaleX(), node.scaleY()};
        },
        [x, y](Node& node, Vec2 from, float progress) {
            node.setScaleXY(std::lerp(from.x, x, progress), std::lerp(from.y, y, progress));
        });
}

Action* rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns on to
    // 370 instead of going back by 340.
    return rotate(seconds, [degrees](float from) { return std::remainder(degrees - from, 360.0f); });
}

Action* rotateBy(float seconds, float degrees) {
    return rotate(seconds, [degrees](float) { return degrees; });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return change(
        seconds, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, std::uint8_t from, float progress) { node.setOpacity(mix(from, opacity, progress)); });
}

Action* fadeIn(float seconds) {
    // Starts from the current opacity, so a node that is already opaque shows no change.
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color3 color) {
    return change(
        seconds, [](Node& node) { return node.color(); },
        [color](Node& node, Color3 from, float progress) {
            node.setColor(
                {mix(from.r, color.r, progress), mix(from.g, color.g, progress), mix(from.b, color.b, progress)});
        });
}

Action* tween(float seconds, std::function<void(float)> apply) {
    return stateless(seconds, [apply = std::move(apply)](Node&, float progress) { apply(progress); });
}

Action* delay(float seconds) {
    // Only the duration matters: it holds back the next part of a sequence.
    return stateless(seconds, [](Node&, float) {});
}

Action* call(std::function<void()> function) {
    // Runs on every seek; the composites keep it to one per round by closing parts of no length
    // after their first.
    return stateless(0, [function = std::move(function)](Node&, float) { function(); });
}

Action* show() {
    return stateless(0, [](Node& node, float) { node.setVisible(true); });
}

Action* hide() {
    return stateless(0, [](Node& node, float) { node.setVisible(false); });
}

Action* removeSelf() {
    return stateless(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
