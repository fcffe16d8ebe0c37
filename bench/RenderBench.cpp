#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameDriver.h"
#include "support/Campaign.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void measureFrames(benchmark::State& state) {
    Window& window = *Window::current();
    const auto drawFrame = [&window] {
        window.beginFrame();
        frameDriver().draw(window.renderer());
        window.finish();
    };
    // The first frame uploads textures and compiles shaders.
    drawFrame();
    for (auto _ : state)
        drawFrame();
    state.counters["draw calls"] = window.renderer().drawCallCount();
}

void tenThousandSpritesOfOneSheet(benchmark::State& state) {
    const vq::test::Driver driver;
    Texture* sheet = Texture::create(Image(128, 128, {95, 212, 255, 200}));
    for (int i = 0; i < 10'000; ++i) {
        Sprite* sprite = Sprite::create(sheet, {float(i % 8 * 16), float(i / 8 % 8 * 16), 16, 16});
        sprite->setPosition({float(i * 37 % 1280), float(i * 53 % 720)});
        driver.scene().addChild(sprite);
    }
    measureFrames(state);
    if (renderer().drawCallCount() != 1)
        state.SkipWithError("the sprites took more than one draw call");
}

/// The yardstick for whole frames: what filling the screen costs on this machine.
void eightBlendedFullScreenPictures(benchmark::State& state) {
    const vq::test::Driver driver;
    for (int i = 0; i < 8; ++i) {
        Sprite* picture = Sprite::create(Texture::create(Image(1280, 720, {20, 53, 97, 128})));
        picture->setPosition(visibleSize().center());
        picture->setOpacity(200);
        driver.scene().addChild(picture);
    }
    measureFrames(state);
}

void mainScene(benchmark::State& state, vq::MainSceneLayout layout) {
    vq::test::GameDriver game;
    vq::test::winLevels(9);
    vq::test::goTo(game, layout);
    game.wait(3);
    measureFrames(state);
}

BENCHMARK_CAPTURE(mainScene, title, vq::START_LAYOUT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(mainScene, map, vq::LEVEL_LAYOUT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(tenThousandSpritesOfOneSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(eightBlendedFullScreenPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
