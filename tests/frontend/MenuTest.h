#pragma once

#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Text.h"
#include "frontend/main/TitleLayout.h"
#include "frontend/map/LevelMap.h"
#include "support/Campaign.h"

#include <gmock/gmock.h>

namespace vq::test {

/// The real game, for tests of its menus.
class MenuTest : public testing::Test {
protected:
    /// Long enough for the title and the map to change places.
    static constexpr double SWITCH_SECONDS = 1.1;

    static DataManager& data() { return *DataManager::getInstance(); }
    static bool hasQuit() { return engine::frameDriver().isQuitRequested(); }

    [[nodiscard]] bool showsTitle() const { return game.shown<TitleLayout>() && !game.shown<LevelMap>(); }
    [[nodiscard]] bool showsMap() const { return game.shown<LevelMap>() && !game.shown<TitleLayout>(); }
    [[nodiscard]] std::string textIn(std::string_view name) const { return game.find<engine::Text>(name).text(); }

    /// Has the game read `text` in place of one of its resources.
    void replaceResource(const std::string& path, std::string_view text) {
        engine::files::write(game.dataFolder() + "replaced/" + path, text);
        engine::files::clearSearchPaths();
        engine::files::addSearchPath(game.dataFolder() + "replaced");
        engine::files::addSearchPath("res");
    }

    GameDriver game;
};

} // namespace vq::test
