#pragma once

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "engine/widget/Text.h"
#include "hud/BattleUILayer.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"

#include <gmock/gmock.h>

namespace vq::test {

/// The launched game, and a level in which nothing happens unless a test asks for it.
class HudFixture : public testing::Test {
protected:
    /// Bare floor on the screen, clear of robots, controls and the editor.
    static constexpr engine::Vec2 GROUND{900, 470};

    /// A little wider than the screen, so that the whole of it is shown at a zoom below 1.
    static TestLevel field() {
        std::vector<std::string> rows(14, std::string(24, '.'));
        rows[9] = "....1....3....A......2..";
        return TestLevel(rows);
    }

    void enter(const TestLevel& level) {
        installLevel(level);
        enterBattle(game);
        game.takeSounds();
    }

    /// Adds a file to the installed level.
    static void writeLevelFile(const std::string& name, std::string_view text) {
        ASSERT_TRUE(engine::files::write(data().levelFolder(data().currentLevelKey) + name, text));
    }

    static DataManager& data() { return *DataManager::getInstance(); }
    static BattleLayer& battle() { return *BattleLayer::_instance; }
    static BattleCamera& camera() { return battle().camera(); }
    static BattleUILayer& hud() { return *BattleUILayer::_instance; }
    [[nodiscard]] bool isShown(std::string_view name) const { return game.tryFind(name) != nullptr; }
    [[nodiscard]] std::string textIn(std::string_view name) const { return game.find<engine::Text>(name).text(); }

    BattleDriver game;
};

} // namespace vq::test
