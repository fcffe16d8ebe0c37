/*
 * Plays the intro, opening, ending and credits, and takes pictures at chosen moments. Most of the
 * timing goes through film, which turns a list of moments into waits, while the ending's subtitles
 * are followed by watching the screen instead.
 */
#include "Gallery.h"
#include "engine/widget/Text.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/movies/EndingMovieScene.h"
#include "frontend/movies/OpeningMovieScene.h"

#include <fmt/format.h>

namespace vq::gallery {
namespace {

/// Takes a picture at each of the moments, which are seconds from now.
void film(Gallery& gallery, test::GameDriver& game, std::string_view name, std::initializer_list<double> moments) {
    double now = 0;
    for (const double moment : moments) {
        // Waits only for the difference from the moment before: 0.4 and 1.8 give waits of 0.4 and
        // 1.4. The moments must therefore rise. Padding makes the names "00.4" and "10.4", which
        // sort in order of time.
        game.wait(moment - std::exchange(now, moment));
        gallery.shot(fmt::format("{}_{:04.1f}", name, moment));
    }
}

const Tour INTRO("intro", [](Gallery& gallery) {
    gallery.launch().wait(2);
    gallery.shot("intro");
});

const Tour OPENING("opening", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    game.show(OpeningMovieScene::createScene());
    game.tap(engine::Vec2{});
    film(gallery, game, "opening", {0.4, 1.8, 2.7, 6.0, 10.4, 11.6, 12.2, 13.0, 15.8, 17.4, 18.6, 20.7, 21.9});
});

const Tour ENDING("ending", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    game.show(EndingMovieScene::createScene());
    film(gallery, game, "ending", {2, 7, 11, 15, 19, 23});
    // Each tap asks for the next line, and the loop ends when no subtitle turns up within 3
    // seconds.
    for (int line = 1; game.waitUntil([&] { return game.tryFind("subtitle"); }, 3); ++line) {
        game.wait(0.4);
        gallery.shot(fmt::format("ending_line_{:02}", line));
        game.tap(engine::Vec2{});
    }
});

const Tour CREDITS("credits", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    game.show(CreditsScene::createScene());
    film(gallery, game, "credits", {0.1, 9, 17, 25, 33, 50});
});

} // namespace
} // namespace vq::gallery
