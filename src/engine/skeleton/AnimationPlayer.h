#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <functional>

namespace engine {

/// The clock of a skeleton: which animation plays, how far it is, which one is fading out and which are queued.
/// It knows nothing of poses, so advancing costs a few additions. The animations must outlive it.
class AnimationPlayer {
public:
    struct Playing {
        const SkeletonAnimation* animation = nullptr;
        bool loops = false;
        double elapsed = 0;

        /// The moment within the animation.
        [[nodiscard]] float time() const;
    };

    void play(const SkeletonAnimation& animation, bool loops);
    /// `delay` counts from the start of the animation before; 0 means when that one has played through.
    void queue(const SkeletonAnimation& animation, bool loops, float delay);
    void stop();
    void setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float seconds);

    void advance(float dt);

    [[nodiscard]] const Playing& current() const { return current_; }
    [[nodiscard]] const Playing& fadingOut() const { return fadingOut_; }
    /// The share of the current animation in the pose, from 0 to 1.
    [[nodiscard]] float weight() const;

    /// May change the animation and replace itself.
    std::function<void()> completed;

private:
    struct Queued {
        const SkeletonAnimation* animation;
        bool loops;
        double startsAt; ///< On the clock of the animation before.
    };
    struct Mix {
        const SkeletonAnimation* from;
        const SkeletonAnimation* to;
        float seconds;
    };

    void start(const SkeletonAnimation& animation, bool loops);
    [[nodiscard]] double nextEnd() const;

    Playing current_;
    Playing fadingOut_;
    float mixSeconds_ = 0;
    int timesPlayed_ = 0;
    std::vector<Queued> queue_;
    std::vector<Mix> mixes_;
};

} // namespace engine
