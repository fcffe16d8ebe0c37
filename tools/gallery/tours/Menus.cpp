/*
 * Photographs the screens outside battle: title, level map, challenge mode and options. Each visit
 * launches the game for itself, and campaign progress is set before going to a screen, so that the
 * screen is built with it.
 */
#include "Gallery.h"
#include "frontend/menu/PlayTimeLimit.h"
#include "support/Campaign.h"
#include "ui/buttons/ButtonDataPiece.h"

namespace vq::gallery {
namespace {

void visitTitle(Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    test::goTo(game, START_LAYOUT);
    game.wait(2);
    gallery.shot("menus_title");
    game.tap(game.scene());
    game.wait(3);
    gallery.shot("menus_map_new");
}

void visitMap(Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    test::winLevels(9);
    test::goTo(game, LEVEL_LAYOUT);
    game.wait(3);
    gallery.shot("menus_map");

    // Pieces with zero opacity are passed over. The first visible one is opened and closed again,
    // and the loop stops there, as one diary picture is enough.
    for (const ButtonDataPiece* piece : game.all<ButtonDataPiece>()) {
        if (piece->opacity() == 0)
            continue;
        game.tap(*piece);
        game.wait(0.2);
        gallery.shot("menus_diary");
        game.tap("button_ok");
        break;
    }

    game.tap("level_9");
    // The short wait catches the zoom under way, and the further second below lets the level's
    // title appear.
    game.wait(0.55);
    gallery.shot("menus_zoom");
    game.wait(1);
    gallery.shot("menus_level_title");
}

void visitChallengeMode(Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    test::winLevels(30);
    test::goTo(game, LEVEL_LAYOUT);
    game.wait(0.2);
    gallery.shot("menus_challenge_on");
    // Closes what the previous picture shows, so that the tap on the level can reach the map.
    game.tap("button_ok");
    game.tap("level_29");
    game.wait(0.2);
    gallery.shot("menus_start_dialog");
    game.tap("button_close");
    game.tap("button_back");
    game.wait(3);
    gallery.shot("menus_title_beaten");
    antiAddictionTimeLimit(15);
    game.wait(0.2);
    gallery.shot("menus_play_time");
}

void visitOptions(Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    test::goTo(game, SCENE_OPTIONS);
    game.tap("button_sound_switch");
    game.wait(1);
    gallery.shot("menus_options");
    game.tap("button_switch_lang");
    game.wait(0.3);
    gallery.shot("menus_languages");
}

const Tour MENUS("menus", [](Gallery& gallery) {
    visitTitle(gallery);
    visitMap(gallery);
    visitChallengeMode(gallery);
    visitOptions(gallery);
});

} // namespace
} // namespace vq::gallery
