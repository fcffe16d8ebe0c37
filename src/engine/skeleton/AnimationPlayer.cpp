/*
 * Runs a clock over the current animation and splits a step at completions and queued changes.
 * Every switch goes through start, which picks the cross-fade and moves the current animation to
 * the fading side. nextEnd tells advance where the next completion lies.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <limits>

namespace engine {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

} // namespace

float AnimationPlayer::Playing::time() const {
    const double duration = animation->duration;
    // With a duration of 2 and 5 elapsed, a loop is at 1 and a single play rests at 2.
    return static_cast<float>(loops ? std::fmod(elapsed, duration) : std::min(elapsed, duration));
}

void AnimationPlayer::play(const SkeletonAnimation& animation, bool loops) {
    queue_.clear();
    start(animation, loops);
}

void AnimationPlayer::queue(const SkeletonAnimation& animation, bool loops, float delay) {
    if (!current_.animation) {
        start(animation, loops);
        return;
    }
    double startsAt = delay;
    if (delay <= 0 && !queue_.empty())
        startsAt = queue_.back().animation->duration;
    else if (delay <= 0)
        startsAt = current_.loops ? nextEnd() : current_.animation->duration;
    queue_.push_back({&animation, loops, startsAt});
}

void AnimationPlayer::stop() {
    current_ = fadingOut_ = {};
    queue_.clear();
}

void AnimationPlayer::setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float seconds) {
    std::erase_if(mixes_, [&](const Mix& mix) { return mix.from == &from && mix.to == &to; });
    mixes_.push_back({&from, &to, seconds});
}

void AnimationPlayer::advance(float dt) {
    // Goes from event to event, so that a long step loses no time and skips no completion.
    double left = dt;
    while (current_.animation) {
        const double end = nextEnd();
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes an infinite double for a narrowed one.
        const double change = queue_.empty() ? NEVER : queue_.front().startsAt;
        // A change whose time has already passed gives 0 here, so it happens at once.
        const double untilEvent = std::max(0.0, std::min(end, change) - current_.elapsed);
        const double step = std::min(left, untilEvent);
        current_.elapsed += step;
        fadingOut_.elapsed += step;
        if (left < untilEvent)
            return;
        left -= step;

        // On a tie completion comes first: a single play of 1 s with a follower queued at 1,
        // advanced by 1.5, completes, then starts the follower, which receives the remaining 0.5.
        if (end <= change) {
            ++timesPlayed_;
            // The copy keeps the running function alive if the listener replaces `completed`.
            if (const auto listener = completed)
                listener();
        } else {
            const Queued next = queue_.front();
            queue_.erase(queue_.begin());
            start(*next.animation, next.loops);
        }
    }
}

float AnimationPlayer::weight() const {
    return current_.elapsed < mixSeconds_ ? static_cast<float>(current_.elapsed / mixSeconds_) : 1;
}

void AnimationPlayer::start(const SkeletonAnimation& animation, bool loops) {
    // The lookup needs the old current_, so it comes before the assignments.
    const auto mix = std::ranges::find_if(
        mixes_, [&](const Mix& entry) { return entry.from == current_.animation && entry.to == &animation; });
    mixSeconds_ = mix == mixes_.end() ? 0 : mix->seconds;
    fadingOut_ = current_;
    current_ = {&animation, loops, 0};
    timesPlayed_ = 0;
}

double AnimationPlayer::nextEnd() const {
    // A finished single play has no further end; without this its completion would be announced
    // again.
    if (timesPlayed_ > 0 && !current_.loops)
        return NEVER;
    return (timesPlayed_ + 1.0) * current_.animation->duration;
}

} // namespace engine
