#pragma once

#include "core/DataManager.h"
#include "core/save/Saving.h"
#include "engine/io/Files.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace vq::test {

/// The launched game, with a test's own saves and resources.
class CoreFixture : public testing::Test {
protected:
    CoreFixture() {
        engine::files::clearSearchPaths();
        engine::files::addSearchPath(resources.path());
        engine::files::addSearchPath("res");
    }
    ~CoreFixture() override { engine::files::clearSearchPaths(); }

    static DataManager& data() { return *DataManager::getInstance(); }
    /// Reads everything again, as the next launch would.
    static void reload() { DataManager::destroyInstance(); }

    void save(const std::string& name, std::string_view text) const {
        engine::files::write(game.dataFolder() + name, text);
    }
    [[nodiscard]] std::string saved(const std::string& name) const {
        return engine::files::read(game.dataFolder() + name).value_or(MISSING);
    }

    static void win(const std::string& key, int milliseconds, int lines) {
        data().currentLevelKey = key;
        data().saveCurrentLevelProgress(milliseconds, lines);
    }

    /// The text of the next notice for the player.
    static std::optional<std::string> takeNotice() {
        std::optional<saving::Notice> notice = saving::takeNotice();
        return notice ? std::optional(notice->text) : std::nullopt;
    }

    static constexpr const char* MISSING = "(no file)";

    /// What is written here comes before the game's own resources.
    TempFolder resources;
    GameDriver game;
};

} // namespace vq::test
