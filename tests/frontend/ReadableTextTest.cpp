#include "core/scene/TransScene.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/players/PlayerLevelButton.h"
#include "hud/BattleUILayer.h"
#include "support/BattleDriver.h"
#include "support/Campaign.h"
#include "support/EditorDriver.h"
#include "support/HttpServer.h"
#include "support/HudTouches.h"
#include "support/PlayerLevelTouches.h"
#include "support/TestProgram.h"
#include "ui/Layouts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

/// The size in points at which a label's glyphs come out, its own scale and those of all that hold it counted.
float shownSize(const Label& label) {
    float size = label.fontSize();
    for (const Node* node = &label; node; node = node->parent())
        size *= node->scaleX();
    return size;
}

/// Fails for each text on show that has been made smaller than the readable size.
void expectReadable(Driver& game, std::string_view screen) {
    // Texts and the titles of buttons hold their labels out of sight of a search.
    std::vector<const Label*> labels;
    for (const Label* label : game.all<Label>())
        labels.push_back(label);
    for (const Text* text : game.all<Text>())
        labels.push_back(text->label());
    for (const Button* button : game.all<Button>())
        if (const Label* title = button->titleLabel())
            labels.push_back(title);
    ASSERT_FALSE(labels.empty());
    for (const Label* label : labels) {
        if (label->text().empty() || !label->isVisible())
            continue;
        EXPECT_GE(shownSize(*label) + 0.01f, std::min(label->fontSize(), READABLE_TEXT_SIZE))
            << screen << ": \"" << label->text() << "\"";
    }
}

class ReadableTextTest : public testing::TestWithParam<const char*> {};

TEST_P(ReadableTextTest, NoTextShrinksBelowTheReadableSizeToFitItsBox) {
    // Names and authors that cannot fit their tile at their own size, as a stranger's levels may have them.
    constexpr const char* NAMES[] = {"一夫当关万夫莫开", "An Extraordinarily Long Name", "最后的防线：第二十七号仓库"};
    constexpr const char* AUTHORS[] = {"一位名字很长的作者", "Somebody With A Long Name", "三号"};
    std::string list = R"([{"f": "end_of_levels", "n": "未完待续"})";
    for (int level = 0; level < 3; ++level)
        list += fmt::format(R"(, {{"f": "k{}", "n": "{}", "a": "{}", "r": 3}})", level, NAMES[level], AUTHORS[level]);
    HttpServer server;
    server.serve("/level/list.json", list + "]");
    server.stall("/level/k0.zip");

    GameDriver game{{.language = GetParam(), .serverUrl = server.url()}};
    openBrowser(game);
    game.wait(1);
    expectReadable(game, "player levels");
    for (int level = 0; level < 3; ++level) {
        const PlayerLevelButton& tile = tileOf(game, fmt::format("k{}", level));
        for (const Text* text : {tile.nameText(), tile.authorText()}) {
            const Rect box = text->boundingBox();
            EXPECT_TRUE(Rect({}, tile.contentSize()).contains(box.origin)) << text->text();
            EXPECT_LE(box.maxX(), tile.contentSize().width) << text->text();
        }
    }
    game.tap(tileOf(game, "k0"));
    game.wait(1);
    ASSERT_TRUE(game.shown<DialogChallengeMode>());
    expectReadable(game, "level start");

    goTo(game, SCENE_OPTIONS);
    game.wait(1);
    expectReadable(game, "options");
}

TEST_P(ReadableTextTest, NoChipCaptionShrinksBelowTheReadableSize) {
    TestLevel level({"#######", "#.1..e#", "#######"});
    level.robot('1', {.program = program({{walk(MoveMode::WAYPOINT, "ABCDEFGHABCDEFGH")},
                                          {when(ConditionId::CHECK_TARGET_HP, ComparisonOp::OP_GREATER_OR_EQ, 100),
                                           fire(AttackMode::CEASE_FIRE)}})});
    BattleDriver game(level.robot('e', {.team = 2}), {.language = GetParam()});
    BattleUILayer::_instance->onRobotClick(&game.robot(TEAM_PLAYER, 1));
    EditorDriver(game).waitForRest();
    expectReadable(game, "editor");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ReadableTextTest, testing::Values("en", "ch", "ct"));

} // namespace
} // namespace vq::test
