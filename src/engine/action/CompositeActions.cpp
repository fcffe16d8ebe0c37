// The actions that are made of other actions.

#include "engine/action/Actions.h"

#include <limits>

namespace engine::act {
namespace {

using Parts = std::vector<RefPtr<Action>>;

// Plays its parts one after another. A long step may finish several parts, and each still gets its
// closing seek. Finished parts are not reopened, even if an ease later brings the time back.
class Sequence final : public Action {
public:
    Sequence(Parts parts, double duration) : Action(duration), parts_(std::move(parts)) {}

    void begin(Node&) override {
        current_ = 0;
        currentStart_ = 0;
        currentBegun_ = false;
    }

    void seek(Node& node, double time) override {
        for (; current_ < parts_.size(); ++current_) {
            Action& part = *parts_[current_];
            // A part begins only once the one before it has finished, so it notes the values that
            // part left on the node.
            if (!std::exchange(currentBegun_, true))
                part.begin(node);
            const double end = currentStart_ + part.duration();
            // The comparison is strict so that parts of no length run at once. With parts of 0.5,
            // 0 and 1 seconds, a seek to 0.5 closes the first, runs the second and begins the
            // third at time 0.
            if (time < end) {
                part.seek(node, time - currentStart_);
                return;
            }
            part.seek(node, part.duration());
            currentStart_ = end;
            currentBegun_ = false;
        }
    }

private:
    Parts parts_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
    bool currentBegun_ = false;
};

class Together final : public Action {
public:
    Together(Parts parts, double duration) : Action(duration), parts_(std::move(parts)) {}

    void begin(Node& node) override {
        ended_.assign(parts_.size(), false);
        for (Action* part : parts_)
            part->begin(node);
    }

    void seek(Node& node, double time) override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (ended_[i])
                continue;
            // The longest parts follow an ease beyond their end and back.
            const double end = parts_[i]->duration();
            // A shorter part gets one last seek at its exact end and is then left alone, so it no
            // longer overwrites the node. Parts of no length are closed as well, otherwise a call
            // in a group without duration would run again at each further seek.
            ended_[i] = time >= end && (end < duration() || end == 0);
            parts_[i]->seek(node, ended_[i] ? end : time);
        }
    }

private:
    Parts parts_;
    std::vector<bool> ended_;
};

class Repeat final : public Action {
public:
    // An endless repeat takes infinity directly, because infinity times a body of no length would
    // be NaN.
    Repeat(Action* body, double times)
        : Action(std::isinf(times) ? times : body->duration() * times), body_(body), times_(times) {}

    void begin(Node&) override {
        done_ = 0;
        bodyBegun_ = false;
    }

    void seek(Node& node, double time) override {
        const double length = body_->duration();
        while (done_ < times_) {
            if (!std::exchange(bodyBegun_, true))
                body_->begin(node);
            // With a body of 2 seconds, a seek to 5 finishes two rounds, begins the third and
            // brings it to 1.
            if (time < (done_ + 1) * length) {
                body_->seek(node, time - done_ * length);
                return;
            }
            body_->seek(node, length);
            ++done_;
            bodyBegun_ = false;
            // Something that takes no time, repeated for ever, happens once in each step.
            if (length == 0 && std::isinf(times_))
                return;
        }
    }

private:
    RefPtr<Action> body_;
    double times_;
    double done_ = 0;
    bool bodyBegun_ = false;
};

class Eased final : public Action {
public:
    Eased(Action* body, ease::Curve curve) : Action(body->duration()), body_(body), curve_(std::move(curve)) {}

    void begin(Node& node) override { body_->begin(node); }

    void seek(Node& node, double time) override {
        // From the end onwards the curve is bypassed, so the body receives its exact duration.
        // This also keeps an action of no length from dividing zero by zero.
        body_->seek(node, time >= duration() ? duration() : curve_(static_cast<float>(time / duration())) * duration());
    }

private:
    RefPtr<Action> body_;
    ease::Curve curve_;
};

// Holds a new action until the frame ends. To outlive that it needs an owner, such as the
// `RefPtr`s in which the composites here keep their parts.
Action* keptForFrame(Action* action) {
    keepUntilFrameEnd(action);
    return action;
}

} // namespace

Action* after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

Action* sequence(const std::vector<Action*>& actions) {
    double sum = 0;
    for (const Action* action : actions)
        sum += action->duration();
    return keptForFrame(new Sequence({actions.begin(), actions.end()}, sum));
}

Action* together(const std::vector<Action*>& actions) {
    double longest = 0;
    for (const Action* action : actions)
        longest = std::max(longest, action->duration());
    return keptForFrame(new Together({actions.begin(), actions.end()}, longest));
}

Action* repeat(Action* action, int times) {
    return keptForFrame(new Repeat(action, times));
}

Action* forever(Action* action) {
    return keptForFrame(new Repeat(action, std::numeric_limits<double>::infinity()));
}

Action* blink(float seconds) {
    return forever(sequence({delay(seconds), hide(), delay(seconds), show()}));
}

Action* eased(Action* action, ease::Curve curve) {
    return keptForFrame(new Eased(action, std::move(curve)));
}

} // namespace engine::act
