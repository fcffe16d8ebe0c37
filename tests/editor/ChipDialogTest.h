#pragma once

#include "WindowTest.h"
#include "editor/lines/DraggableButton.h"
#include "editor/settings/ChipBoxes.h"
#include "editor/settings/DialogChipSettings.h"
#include "support/ChipEntry.h"
#include "support/HudTouches.h"

namespace vq::test {

/// The editor's fixture, with the steps that open the dialogs of the first line's chips.
class ChipDialogTest : public WindowTest {
protected:
    void tap(std::string_view name) {
        game.tap(name);
        game.wait(0.25);
    }

    void openPalette(ChipCategory category) {
        game.wait(0.7);
        tap(category == ChipCategory::CHIP_CONDITION ? "button_addcondition" : "button_addcommand");
    }

    /// Leaves the parameter editor open on a new chip of that kind.
    void pick(const ChipInfo& kind) {
        openPalette(kind.category);
        pickChip(game, kind.id);
    }

    /// Opens the parameter editor on the program's only chip.
    ChipInfo& editOnlyChip() {
        DraggableButton& chip = *game.shown<DraggableButton>();
        game.tap(chip);
        game.wait(0.25);
        return chip.chipInfo;
    }

    ChipInfo& edit(const ChipInfo& chip, const MapKeys& mapProperties = {}) {
        open(program({{chip}}), mapProperties);
        return editOnlyChip();
    }

    /// The first level, with nothing banned and the whole tutorial ahead.
    void beginCampaign() {
        enterCampaignLevel(game, 1);
        data().getBannedConditions().clear();
        data().getBannedCommands().clear();
        data().getBannedMovemodes().clear();
        data().bannedModules.clear();
        selectRobot(game);
    }

    void answerNotice(TextId message) {
        ASSERT_TRUE(game.shown<DialogMessageBox>());
        EXPECT_EQ(shownText("text_message"), textOf(message));
        tap("button_ok");
    }

    std::string shownText(std::string_view name) { return game.find<engine::Text>(name).text(); }
    bool isEditorOpen() { return game.shown<DialogChipSettings>() != nullptr; }
    static DataManager& data() { return *DataManager::getInstance(); }

    static constexpr engine::Vec2 CORNER{5, 5};
};

} // namespace vq::test
