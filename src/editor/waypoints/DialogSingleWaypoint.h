#pragma once

#include "editor/waypoints/MinimapDialog.h"
#include "engine/base/Event.h"

namespace engine {
class Text;
}

namespace vq {

/// Picks the one waypoint that path finding heads for.
class DialogSingleWaypoint : public MinimapDialog {
public:
    /// The first character of `letter` starts out chosen, if it names a visible waypoint.
    static DialogSingleWaypoint* create(std::string_view letter) { return engine::make<DialogSingleWaypoint>(letter); }
    bool init(std::string_view letter);

    /// One character, or none yet.
    std::string chosenLetter;

private:
    /// 0 chooses none.
    void onWaypointClick(char letter) override;
    [[nodiscard]] std::optional<TextId> refusal() const override;
    void sendResult() override;

    engine::Text* chosenLabel_ = nullptr;
    engine::Text* guideLabel_ = nullptr;
};

/// Sent by Done, with a letter chosen.
inline engine::Event<const DialogSingleWaypoint&> EVENT_SET_SINGLE_WAYPOINT{"EVENT_SET_SINGLE_WAYPOINT"};

} // namespace vq
