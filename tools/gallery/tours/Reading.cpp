#include "Gallery.h"
#include "core/DataManager.h"
#include "engine/widget/ListView.h"
#include "engine/widget/ScrollView.h"
#include "frontend/menu/LevelScrollView.h"
#include "hud/help/DialogHelp.h"
#include "support/Campaign.h"
#include "support/HudTouches.h"
#include "ui/buttons/ButtonDataPiece.h"

#include <cmath>

#include <fmt/format.h>

namespace vq::gallery {
namespace {

/// Each topic as it opens and seven seconds later, which must show the same text, and the end of a page that the
/// player has to scroll. Then the list as it opens on a topic far down.
const Tour HELP("help", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    DataManager& data = *DataManager::getInstance();
    test::enterCampaignLevel(game, DataManager::totalLevels);
    for (const HelpTerm& topic : data.helpTerms)
        data.setTaskDone(topic.task_id);
    game.tap("button_tips");

    for (int index = 0; index < std::ssize(data.helpTerms); ++index) {
        game.shown<DialogHelp>()->setIndex(index);
        auto& page = game.find<engine::ScrollView>("ScrollView_Content");
        game.wait(0.5);
        gallery.shot(fmt::format("help_{:02}", index));
        game.wait(7);
        gallery.shot(fmt::format("help_{:02}_later", index));
        if (page.innerSize().height <= page.contentSize().height)
            continue;
        page.scrollToBottom(0.1f);
        game.wait(1);
        gallery.shot(fmt::format("help_{:02}_end", index));
    }

    game.tap("Button_Close");
    game.wait(0.3);
    data.helpIndex = static_cast<int>(std::ssize(data.helpTerms)) / 2;
    game.tap("button_tips");
    game.wait(0.5);
    gallery.shot("help_list");
    // Titles cut in half at the edges, as a drag may leave them.
    auto& list = game.find<engine::ListView>("ListView_Terms");
    const float item = list.item(0)->contentSize().height;
    const float range = list.innerSize().height - list.contentSize().height;
    list.jumpToPercent(list.scrolledPercent() + 100 * (item * 0.6f) / range);
    game.wait(0.1);
    gallery.shot("help_list_scrolled");
});

const Tour LORE("lore", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    test::winLevels(DataManager::totalLevels);
    DataManager::getInstance()->setChallengeMode(true);
    test::goTo(game, LEVEL_LAYOUT);
    for (ButtonDataPiece* piece : game.all<ButtonDataPiece>()) {
        // Fetched to the middle of the screen, which saves scrolling the map to each.
        piece->stopAllActions();
        const engine::Vec2 home = piece->position();
        piece->setPosition(piece->parent()->toLocal(engine::visibleSize().at({0.5f, 0.85f})));
        game.tap(*piece);
        piece->setPosition(home);
        game.wait(0.3);
        gallery.shot(fmt::format("lore_{:02}", piece->id));
        game.tap("button_ok");
        game.wait(0.3);
    }
});

/// The whole level map, a screenful at a time, with every piece unlocked.
const Tour MAP_PIECES("map_pieces", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    test::winLevels(DataManager::totalLevels);
    test::goTo(game, LEVEL_LAYOUT);
    if (game.tryFind("button_ok"))
        game.tap("button_ok");
    game.wait(0.5);
    LevelScrollView& map = *game.shown<LevelScrollView>();
    // Each screenful shares a fifth with the one before, so that nothing falls between two.
    const float range = map.innerSize().width - map.contentSize().width;
    const int pages = 1 + static_cast<int>(std::ceil(range / (map.contentSize().width * 0.8f)));
    for (int page = 0; page < pages; ++page) {
        map.jumpToPercent(100.0f * static_cast<float>(page) / static_cast<float>(pages - 1));
        game.wait(0.3);
        gallery.shot(fmt::format("map_pieces_{}", page + 1));
    }
});

} // namespace
} // namespace vq::gallery
