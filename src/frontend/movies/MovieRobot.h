#pragma once

#include "engine/audio/Channel.h"
#include "engine/skeleton/SkeletonNode.h"

namespace vq {

/// A soldier of the opening movie, facing right, with the sound of its steps.
class MovieRobot : public engine::SkeletonNode {
public:
    static MovieRobot* create() { return engine::make<MovieRobot>(); }
    bool init();

    /// Walks by `offset` at the movie's pace, and then falls silent and calls `then`. The animation is left running.
    /// With `Play::ONCE` only the first steps are heard.
    void walk(std::string_view animation, engine::Vec2 offset, std::function<void()> then, Play sound = Play::LOOP);

private:
    engine::Channel walkSound_;
};

} // namespace vq
