/*
 * Runs the whole game in an offscreen window, without sound output by default, under the control
 * of a test. Game time moves only when step() advances a frame, and the waits are built on it.
 * Input calls hand an event straight to the input dispatcher and then step once, so the game has
 * reacted by the time they return. Two listeners collect the problems and sounds of those frames
 * until a test takes them.
 */
#include "support/Driver.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/base/Report.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameDriver.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

using namespace engine;

namespace vq::test {
namespace {

// Parents come before their children, and a hidden node takes its whole subtree out of the list.
void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible())
        return;
    nodes.push_back(&node);
    for (Node* child : node.children())
        collectShown(*child, nodes);
}

// A finger that is not down is at the origin.
Vec2 positionOf(int finger) {
    const Touch* touch = input().touch(finger);
    return touch ? touch->position : Vec2{};
}

} // namespace

Driver::Driver(const DriverOptions& options)
    : problemListener_(EVENT_PROBLEM.listen([this](std::string_view line) {
          if (std::ranges::find(problems_, line) == problems_.end())
              problems_.emplace_back(line);
      })),
      soundListener_(
          EVENT_SOUND_STARTED.listen([this](const SoundStarted& sound) { sounds_.emplace_back(sound.path); })) {
    // The 0 keeps a value that is already in the environment. It must be set before the window and
    // audio start up.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fixRandomSeed(options.seed);
    files::clearSearchPaths();
    files::addSearchPath("res");
    // Without a folder in the options, the driver's own temporary one is used, so tests do not
    // share saved data.
    files::setWritablePath(options.dataFolder.empty() ? temporaryData_.path() : options.dataFolder);

    std::string error;
    window_ = Window::open({.size = options.pixels, .offscreen = true}, error);
    if (!window_)
        throw std::runtime_error(error);
    restartFrames();
    // There is a running scene from here on, which scene() relies on when it dereferences it.
    show(Scene::create());
}

Driver::~Driver() {
    // Shut down first: the listener still works here, so problems raised on the way out are passed
    // on as well. Those that a test took are no longer in the list.
    frameDriver().shutDown();
    for (const std::string& problem : problems_)
        EVENT_PROBLEM_IGNORED.send(problem);
}

void Driver::restartFrames() {
    frameDriver().shutDown();
    frameDriver().setFrameSize(window_->pixelSize());
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Measured from before the work, so a paced frame takes its length in all rather than its
        // length plus the work.
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(FRAME_SECONDS);
        frameDriver().advance(FRAME_SECONDS);
        if (drawing_)
            draw();
        if (paced_)
            std::this_thread::sleep_until(due);
    }
}

void Driver::wait(double seconds) {
    // Rounded up, so half a frame's time still makes one frame.
    step(static_cast<int>(std::ceil(seconds / FRAME_SECONDS)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and with 0 seconds it is checked once without a step.
    for (double waited = 0; !condition(); waited += FRAME_SECONDS) {
        if (waited >= seconds)
            return false;
        step();
    }
    return true;
}

// The limit is on the real clock, for work that does not follow the game's frames. Each round
// still advances the game by a full frame, however little real time has passed.
bool Driver::waitInRealTime(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

void Driver::waitForScene() {
    // An in-between scene asks for the next one in its first frame, so one quiet frame proves nothing.
    int quietFrames = 0;
    // The counter lives in the condition, which runs once per frame. A change sets it back to 0,
    // and the third quiet check in a row ends the wait.
    if (!waitUntil([&] { return (quietFrames = frameDriver().isChangingScene() ? 0 : quietFrames + 1) > 2; }))
        throw std::runtime_error("the scene does not stop changing");
}

Scene& Driver::scene() const {
    return *frameDriver().runningScene();
}

void Driver::show(Scene* scene) {
    // The step lets the replacement take effect before the caller goes on.
    frameDriver().replaceScene(scene);
    step();
}

std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> nodes;
    collectShown(scene(), nodes);
    return nodes;
}

Node* Driver::tryFind(std::string_view name) const {
    const std::vector<Node*> nodes = shownNodes();
    // Where several nodes share a name, the last in tree order wins, so a dialog added later is
    // found before what lies beneath it.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](Node* node) { return node->name() == name; });
    return found == nodes.rend() ? nullptr : *found;
}

void Driver::throwMissing(std::string_view name) {
    throw std::runtime_error(fmt::format("no node \"{}\" of the expected type is on show", name));
}

Vec2 Driver::centerOf(const Node& node) {
    return node.toWorld(node.contentSize().center());
}

Rect Driver::rectOf(const Node& node) {
    // Built from two opposite corners, which gives the true outline for a node that is moved or
    // scaled but not rotated.
    const Vec2 lowerLeft = node.toWorld({});
    const Vec2 upperRight = node.toWorld({node.contentSize().width, node.contentSize().height});
    return {lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
}

// Steps until the dispatcher would accept a new press at that point. The AtOnce calls leave this
// out, to show what a hasty press does.
void Driver::waitOutHold(std::optional<Vec2> point) {
    while (input().isHolding(point) || (point && input().wasCoveredLately(*point)))
        step();
}

void Driver::press(Vec2 point, int finger) {
    waitOutHold(point);
    pressAtOnce(point, finger);
}

void Driver::pressAtOnce(Vec2 point, int finger) {
    input().touchesBegan({{{finger, point}}});
    step();
}

void Driver::tapAtOnce(Vec2 point) {
    pressAtOnce(point);
    release();
}

void Driver::moveTo(Vec2 point, int finger) {
    input().touchesMoved({{{finger, point}}});
    step();
}

void Driver::release(int finger) {
    // Lifts the finger where it last was, so no caller has to repeat the point.
    input().touchesEnded({{{finger, positionOf(finger)}}});
    step();
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::slideTo(Vec2 point, int frames, int finger) {
    const Vec2 from = positionOf(finger);
    // With 4 frames the finger goes to 1/4, 1/2, 3/4 and then exactly to the point. With 0 frames
    // it does not move.
    for (int i = 1; i <= frames; ++i)
        moveTo(lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)), finger);
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    slideTo(to, frames);
    release();
}

void Driver::pinch(Vec2 center, float fromDistance, float toDistance, int frames) {
    const auto fingersAt = [&](float distance) {
        return std::vector<Finger>{{0, center - Vec2{distance / 2, 0}}, {1, center + Vec2{distance / 2, 0}}};
    };
    // The fingers go down one after the other but move together in a single event. Around x = 100,
    // a distance of 40 puts them at 80 and 120.
    for (const Finger& finger : fingersAt(fromDistance))
        press(finger.position, finger.id);
    for (int i = 1; i <= frames; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(frames);
        input().touchesMoved(fingersAt(std::lerp(fromDistance, toDistance, progress)));
        step();
    }
    release(0);
    release(1);
}

void Driver::hover(Vec2 point) {
    input().mouseMoved(point);
    step();
}

void Driver::wheel(Vec2 point, float notches) {
    input().wheel(point, notches);
    step();
}

void Driver::setKey(Key key, bool down) {
    // A key going up never waits; tapKeyAtOnce relies on this for its release.
    if (down)
        waitOutHold();
    input().key(key, down);
    step();
}

void Driver::tapKeyAtOnce(Key key) {
    input().key(key, true);
    step();
    setKey(key, false);
}

void Driver::tapKey(Key key) {
    setKey(key, true);
    setKey(key, false);
}

void Driver::type(std::string_view text) {
    input().text(text);
    step();
}

void Driver::draw() {
    window_->beginFrame();
    frameDriver().draw(window_->renderer());
    window_->finish();
}

Image Driver::screenshot() {
    // Drawn afresh, since step() draws only when drawing is switched on.
    draw();
    return window_->readPixels();
}

void Driver::saveScreenshot(const std::string& pngPath) {
    if (!screenshot().savePng(pngPath))
        throw std::runtime_error("cannot write " + pngPath);
}

// Every call renders a frame and reads it back, so for many points one screenshot() is cheaper.
Color4 Driver::pixelAt(Vec2 point) {
    const Vec2 pixel = window_->fromWorld(point);
    return screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

std::vector<std::string> Driver::takeProblems() {
    // Empties the list, so a line already taken is recorded again if it comes up later.
    return std::exchange(problems_, {});
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

const std::string& Driver::dataFolder() const {
    return files::writablePath();
}

} // namespace vq::test
