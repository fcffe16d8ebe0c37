#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time. The functions of Actions.h make them; `Node::runAction` runs one.
class Action : public Ref {
public:
    /// In seconds; infinite for an action that never ends.
    [[nodiscard]] double duration() const { return duration_; }

    /// Takes note of what the action starts from. Called again for each repetition.
    virtual void begin(Node& /*node*/) {}
    /// Brings `node` to `time` seconds after the beginning; the last call passes exactly the duration.
    /// An ease may overshoot either end.
    virtual void seek(Node& node, double time) = 0;

protected:
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}

private:
    double duration_;
};

} // namespace engine
