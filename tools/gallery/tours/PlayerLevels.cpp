/*
 * Photographs the browser for player-made levels, from the first notice to installed levels, and
 * then the cases where the server is slow or fails. The first tour launches the game with its
 * defaults, while the others start a local server, set its answers and pass its address to the
 * launch. Those answers have to be ready first, since the game may ask for the list as soon as the
 * browser opens.
 */
#include "Gallery.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/players/LevelPages.h"
#include "frontend/players/PlayerLevelButton.h"
#include "support/Campaign.h"
#include "support/HttpServer.h"
#include "support/HudTouches.h"
#include "support/PlayerLevelTouches.h"

#include <fmt/core.h>

namespace vq::gallery {
namespace {

const Tour PLAYER_LEVELS("players", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    const auto shot = [&](const std::string& name) {
        game.wait(0.5);
        gallery.shot("players_" + name);
    };
    test::openBrowser(game);
    test::await<DialogDiary>(game);
    shot("notice");
    game.tap("button_ok");
    game.wait(3);
    shot("browser");

    // The finger stays down for the picture of the pressed tile. Letting go completes the tap, and
    // the download is awaited after that.
    game.press(test::Driver::centerOf(test::tileOf(game, "blind_shot")));
    shot("pressed");
    game.release();
    test::awaitDownload(game);
    shot("start");
    game.tap("button_close");

    test::tapCorner(game, 3);
    shot("code");
    game.type("no_such_level");
    game.tap("button_download");
    test::awaitDownload(game);
    shot("error");
    game.tap("button_ok");
    game.tap("button_ok");

    for (const std::string key : {"ring_road", "blind_shot", "pied_piper", "hot_seat"}) {
        test::downloadLevel(game, key);
        game.tap("button_start");
        test::waitForScreen(game);
        shot("card");
        game.wait(3);
        test::readBrief(game);
        shot(key);
        // Back to the browser, where the next download begins and where the last picture is taken
        // after the loop.
        test::openBrowser(game);
    }
    shot("installed");
});

/// The browser while the level server keeps its list to itself.
const Tour STALLED_LIST("player-list-stalled", [](Gallery& gallery) {
    // Declared before the game is launched and kept until the tour ends, so it is there for as
    // long as the tour uses the game.
    test::HttpServer server;
    server.stall("/level/list.json");
    test::GameDriver& game = gallery.launch({}, server.url());
    test::goTo(game, SCENE_PLAYER_LEVELS);
    game.wait(1);
    gallery.shot("players_list_waiting");
});

/// Three pages of every kind of tile, from a server that never sends a package.
const Tour FULL_PAGES("player-pages", [](Gallery& gallery) {
    constexpr const char* NAMES[] = {"迷宫", "Crossfire", "一夫当关万夫莫开", "Run!", "最后的防线", "孤岛"};
    constexpr const char* AUTHORS[] = {"三号", "Two", "一位名字很长的作者", ""};
    // The array is left open here. Each level adds an entry with a leading comma, and the closing
    // bracket is joined on when the list is served.
    std::string list = R"([{"f": "end_of_levels", "n": "未完待续"})";
    // The remainders mix the fields so that neighbours differ. Level 12 gets the first name, the
    // first author and an "r" of 3, while "j" appears only on levels 6, 13 and 20.
    for (int level = 0; level < 23; ++level)
        list += fmt::format(R"(, {{"f": "k{}", "n": "{}", "a": "{}", "r": {}{}}})", level, NAMES[level % 6],
                            AUTHORS[level % 4], level % 9, level % 7 == 6 ? R"(, "j": 1)" : "");
    test::HttpServer server;
    server.serve("/level/list.json", list + "]");
    server.stall("/level/k12.zip");

    test::GameDriver& game = gallery.launch({}, server.url());
    test::openBrowser(game);
    game.wait(3);
    game.tap("button_next_page");
    game.wait(0.5);
    gallery.shot("players_pages");
    game.tap(test::tileOf(game, "k12"));
    game.wait(0.7);
    gallery.shot("players_waiting");
    // The same download is still held back, so the second picture shows what a longer wait brings.
    game.wait(3);
    gallery.shot("players_stalled");
});

/// A listed level that the server no longer has, and the card that offers to try again.
const Tour GONE_LEVEL("player-level-gone", [](Gallery& gallery) {
    test::HttpServer server;
    server.serve("/level/list.json", R"([{"f": "gone", "n": "迷宫", "a": "三号", "r": 2}])");
    // The list still names the level, but its package answers 404.
    server.serve("/level/gone.zip", "", 404);
    test::GameDriver& game = gallery.launch({}, server.url());
    test::openBrowser(game);
    game.wait(3);
    test::downloadLevel(game, "gone");
    game.wait(0.5);
    gallery.shot("players_level_gone");
    game.tap("button_ok");
    game.wait(0.5);
    gallery.shot("players_try_again");
});

} // namespace
} // namespace vq::gallery
