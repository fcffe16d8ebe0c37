#pragma once

#include <vector>

namespace vq {

/// Counts the allowed play time down, and tells the game when 15, 5 and 1 minutes are left and when none are. What
/// falls due while the screen changes, or over the intro, it tells on the next screen.
class PlayTimer {
public:
    /// 0 for no limit.
    explicit PlayTimer(int minutes);

    /// For every frame, with the real time that it took.
    void advance(double seconds);

private:
    double secondsLeft_;
    /// The minutes still to be announced; the next is the last.
    std::vector<int> marks_;
    bool wasChangingScene_ = false;
};

} // namespace vq
