#pragma once

#include "core/LiveInstance.h"
#include "engine/scene/Scene.h"
#include "hud/brief/BriefScript.h"
#include "hud/brief/CaptionPlace.h"

namespace vq {

class CaptionBox;
class HoldToSkip;

/// Plays the script that opens a level: camera moves, pauses and captions that wait for a tap. When the script ends or
/// is skipped, it hands the battle to the player and removes itself. A level without a script ends it at once.
class MissionBriefLayer : public engine::Layer, public LiveInstance<MissionBriefLayer> {
public:
    static MissionBriefLayer* create() { return engine::make<MissionBriefLayer>(); }
    MissionBriefLayer() : LiveInstance(this) {}
    bool init();

    void update(float dt) override;

private:
    void start(BriefNode& step);
    /// Whether a caption follows before the camera moves again.
    [[nodiscard]] bool speaksBeforeTheNextMove() const;
    void moveCamera(const BriefNode& step);
    [[nodiscard]] CaptionPlace placeForCaption() const;
    void onRelease();
    void finish();

    std::vector<BriefNode> steps_;
    std::size_t stepIndex_ = 0;
    CaptionBox* captionBox_ = nullptr;
    /// Where the last camera step left room for the box.
    std::optional<CaptionPlace> plannedPlace_;
    HoldToSkip* skip_ = nullptr;
    float tapWindow_ = 0; ///< Seconds left in which another tap makes a double tap.
};

} // namespace vq
