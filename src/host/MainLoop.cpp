#include "host/MainLoop.h"

#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameDriver.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace vq {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// How long a minimised game sleeps between looks at its events.
constexpr double BACKGROUND_NAP = 1;

/// A machine that cannot draw every frame leaves out up to this many pictures in a row, to keep the game at its speed.
constexpr int MOST_SKIPPED_PICTURES = 2;

} // namespace

MainLoop::MainLoop(Application& application, Window& window, PlayTimer playTimer)
    : window_(window), events_(window), playTimer_(std::move(playTimer)) {
    events_.onClose = [&application] { application.close(); };
    events_.onTerminate = [&application] { application.terminate(); };
    events_.onMinimise = [&application](bool minimised) {
        minimised ? application.enterBackground() : application.enterForeground();
    };
}

void MainLoop::run() {
    FrameDriver& driver = frameDriver();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    int skipped = 0;

    for (events_.poll(); !driver.isQuitRequested() && !window_.isLost(); events_.poll()) {
        if (!driver.isAnimating()) {
            EventPump::wait(BACKGROUND_NAP);
            lastFrame = Clock::now();
            continue;
        }
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(driver.frameInterval()));
        const Clock::time_point now = Clock::now();
        const double elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
        playTimer_.advance(elapsed);
        driver.advance(elapsed);

        // Time lost beyond what skipping can win back is given up rather than rushed through.
        due = std::max(due, now - interval * MOST_SKIPPED_PICTURES) + interval;
        if (now >= due && skipped < MOST_SKIPPED_PICTURES) {
            ++skipped;
        } else {
            skipped = 0;
            draw();
            std::this_thread::sleep_until(due);
        }
    }
}

void MainLoop::draw() {
    window_.beginFrame();
    frameDriver().draw(window_.renderer());
    window_.present();
}

} // namespace vq
