// The renderer's batching.

#include "FrameTimes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/Driver.h"

using namespace engine;

namespace vq::bench {
namespace {

void tenThousandSprites(benchmark::State& state) {
    test::Driver driver;
    // One texture for all sprites, so that they can share a batch.
    Texture* sheet = Texture::create(Image(128, 128, {95, 212, 255, 200}));
    for (int i = 0; i < 10'000; ++i) {
        // Walks through the 64 cells of the sheet: sprite 10 takes column 2 and row 1, at (32,
        // 16).
        Sprite* sprite = Sprite::create(sheet, {float(i % 8 * 16), float(i / 8 % 8 * 16), 16, 16});
        sprite->setPosition({float(i * 37 % 1280), float(i * 53 % 720)});
        driver.scene().addChild(sprite);
    }
    // The first picture stays untimed; the two seconds after it are the sample.
    driver.draw();
    FrameTimes frames;
    frames.addFrames(driver, 2);
    frames.report(state);
    state.counters["draw_calls"] = renderer().drawCallCount();
}

BENCHMARK(tenThousandSprites)->Apply(timedByHand);

} // namespace
} // namespace vq::bench
