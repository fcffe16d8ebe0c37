#pragma once

#include "engine/scene/Node.h"
#include "hud/brief/BriefScript.h"

namespace vq {

/// Plays a script of subtitles and pauses over a picture of the given size. The steps' places are shares of that size.
class Subtitles : public engine::Node {
public:
    static Subtitles* create(std::vector<BriefNode> steps, engine::Size picture) {
        return engine::make<Subtitles>(std::move(steps), picture);
    }
    bool init(std::vector<BriefNode> steps, engine::Size picture);

    [[nodiscard]] bool isFinished() const { return stepIndex_ >= steps_.size(); }
    /// Starts the current step or lets its time pass. The script stands still between calls.
    void advance(float dt);
    /// Ends the current step with the next `advance`, unless it has only just begun.
    void dismiss();
    /// The part of the picture that the screen shows, where a subtitle is moved to as a whole when its place would
    /// cut it off. The whole picture by default.
    void setShownArea(engine::Rect area) { shownArea_ = area; }

private:
    void show(const BriefNode& step);

    std::vector<BriefNode> steps_;
    engine::Rect shownArea_;
    std::size_t stepIndex_ = 0;
};

} // namespace vq
