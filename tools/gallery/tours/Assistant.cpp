/*
 * Pictures the assistant's figure on a plain dark ground. One tour follows a single figure through
 * its states as time passes, and the other sets out the known faces in a grid. Both begin with
 * launchOnVoid(), which replaces the game's first scene with an empty one.
 */
#include "Gallery.h"
#include "core/DataManager.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/FrameDriver.h"
#include "ui/assistant/ALSSprite.h"

using namespace engine;

namespace vq::gallery {
namespace {

test::GameDriver& launchOnVoid(Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    game.show(Scene::holding(ColorLayer::create({6, 15, 36, 255})));
    return game;
}

const Tour LIFE("assistant", [](Gallery& gallery) {
    test::GameDriver& game = launchOnVoid(gallery);
    ALSSprite* figure = ALSSprite::create(visibleSize().at({0.3f, 0.5f}), ALS_LIGHT_UP);
    figure->pendingDialogueId = 1;
    game.scene().addChild(figure);
    // The waits add up: the first four pictures fall 0.2, 1.4, 9.2 and 21.2 seconds after the
    // figure is added, so changing one wait shifts all the later pictures.
    const auto shotAfter = [&](double seconds, std::string_view name) {
        game.wait(seconds);
        gallery.shot(name);
    };
    shotAfter(0.2, "assistant_1_lighting_up");
    shotAfter(1.2, "assistant_2_talking");
    shotAfter(7.8, "assistant_3_dimming");
    shotAfter(12, "assistant_4_wandering");
    figure->pendingDialogueId = 391;
    figure->moveTo(visibleSize().at({0.85f, 0.6f}));
    shotAfter(0.9, "assistant_5_gathering");
    shotAfter(5, "assistant_6_gathered");
});

const Tour FACES("assistant_faces", [](Gallery& gallery) {
    constexpr int COLUMNS = 6;
    test::GameDriver& game = launchOnVoid(gallery);
    int place = 0;
    for (const auto& [id, grid] : DataManager::getInstance()->emojiGrids) {
        const int row = place / COLUMNS;
        // Shares of the visible size, at the middle of each cell. Place 7 is row 1, column 1, at
        // 0.25 across and 0.625 up. The fourth row lies at 0.125, so the grid has room for 24
        // faces.
        const Vec2 share{(place % COLUMNS + 0.5f) / COLUMNS, 0.875f - row * 0.25f};
        ALSSprite* figure = ALSSprite::create(visibleSize().at(share), ALS_FADE_OUT);
        // The face is chosen before the figure enters the state that shows it.
        figure->pendingFaceId = id;
        figure->setState(ALS_SHOW_FACE);
        game.scene().addChild(figure);
        ++place;
    }
    game.wait(0.9);
    gallery.shot("assistant_faces");
});

} // namespace
} // namespace vq::gallery
