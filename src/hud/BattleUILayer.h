#pragma once

#include "core/LiveInstance.h"
#include "engine/scene/Scene.h"

namespace vq {

class BaseRobot;

/// The battle's HUD, and the owner of the program editor. The battle driver owns it.
class BattleUILayer : public engine::Layer, public LiveInstance<BattleUILayer> {
public:
    static BattleUILayer* create() { return engine::make<BattleUILayer>(); }
    BattleUILayer() : LiveInstance(this) {}
    bool init();

    void setTitle(std::string_view text);
    /// The part of the set-up that needs the map's robots.
    void init_ui();
    /// Opens the editor on the robot.
    void onRobotClick(BaseRobot* robot);
    /// Shows the result dialog; only the first call counts.
    void showComplete(bool won, bool newLineRecord, bool newTimeRecord);

    void closeAIEditor();
    void showBlurLayer();
    void hideBlurLayer();
    void updateHelpLabel();
    void showPlayBar();
};

} // namespace vq
