/*
 * Stages the ending as a layer with a scaled picture frame, black bars over it and a skip control.
 * The frame is built first, and then timed actions on the layer start the rise, the shake, the
 * assistant and the subtitles. The update polls the skip, moves the shake and, once the subtitles
 * are running, advances them until they finish. Then a curtain fades in and the credits follow; a
 * held skip goes there at once, without the curtain.
 */
#include "frontend/movies/EndingMovieScene.h"

#include "core/scene/TransScene.h"
#include "core/text/LangManager.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/MeshNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "frontend/movies/Letterbox.h"
#include "frontend/movies/Subtitles.h"
#include "hud/brief/HoldToSkip.h"
#include "ui/assistant/ALSSprite.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

/// The camera for what lies beyond the bridge. It draws first and travels with the layer, so the distance holds still
/// while the bridge trembles.
constexpr unsigned FAR_CAMERA = Camera::FIRST_USER_MASK;

// Orders the layer's own children; the values of FrameZ count only among the children of the
// frame.
constexpr int Z_BARS = 1;
enum FrameZ { Z_PLATFORM = 2, Z_ASSISTANT = 3, Z_SUBTITLES = 5 };

constexpr float BAR_OVERLAP = 50;
constexpr float MOTES_LIFT = 170;
constexpr int NEAR_CODE_LINES = 15;

constexpr float SPHERE_TILT = 10;
constexpr float SPHERE_DEPTH = 200;
constexpr float SPHERE_NEAR_SCALE = 2.6f;
constexpr float SPHERE_FAR_SCALE = 1.3f;
constexpr Vec2 SPHERE_REST{0.5f, 0.55f};
constexpr float PLATFORM_FAR_SCALE = 0.4f;
constexpr float ROBOT_SCALE = 0.5f;
constexpr Vec2 ROBOT_PLACE{0.5f, 0.8f};
constexpr float SHAKE_STRENGTH = 1;
/// The assistant comes in beside the robot's head, and as the camera pulls back it flies out over the chasm on the left
/// of the bridge, below the place of its lines in the subtitle files.
constexpr Vec2 ASSISTANT_BESIDE_ROBOT{560, 330};
constexpr Vec2 ASSISTANT_HOME{300, 212};
constexpr float ASSISTANT_SCALE = 0.6f;
constexpr int ASSISTANT_FACE = 1;

// The script, in seconds.
constexpr float EASE_IN_SECONDS = 1;
constexpr float RISE_AT = 1;
constexpr float RISE_SECONDS = 22;
// The pull-back starts at 1 + 22 - 7 = 16 seconds and ends together with the rise at 23, one
// second before the subtitles.
constexpr float PULL_BACK_SECONDS = 7; ///< The end of the rise.
constexpr float SHAKE_AT = 2;
// The shake is over at 22.5 seconds. It has to end before the subtitles can, because the closing
// fade stops the updates that move it.
constexpr float SHAKE_SECONDS = 20.5f;
constexpr float SUBTITLES_AT = 24;
constexpr float ASSISTANT_AT = 1.5f;
/// As the camera pulls back and the robot dwindles.
constexpr float ASSISTANT_FLIES_AT = RISE_AT + RISE_SECONDS - PULL_BACK_SECONDS;
constexpr float EASE_OUT_SECONDS = 5;

ParticleSystem* createParticles(std::string_view file, Vec2 position, Vec2 spread) {
    ParticleSystem* particles = ParticleSystem::create(file);
    particles->setPosition(position);
    particles->setPositionVariance(spread);
    return particles;
}

// Spawns along the picture's top edge: the centre is its middle, and the spread is half the width
// to either side with no height.
ParticleSystem* createCodeRain(Size picture) {
    return createParticles("effects/code_line_v.plist", picture.at({0.5f, 1}), picture.at({0.5f, 0}));
}

// Waits 22 - 7 = 15 seconds and then scales for 7, so that it ends with the rise when both are
// started together.
Action* pullBackTo(float scale) {
    return act::sequence({act::delay(RISE_SECONDS - PULL_BACK_SECONDS),
                          act::eased(act::scaleTo(PULL_BACK_SECONDS, scale), ease::sineOut)});
}

} // namespace

bool EndingMovieScene::init() {
    addChild(Camera::create(FAR_CAMERA));
    frame_ = Node::create();
    frame_->setName("movie_frame");
    addChild(frame_);
    // Must come before the other parts, since it gives the frame the picture's size, from which
    // the scale, the bars and the later places are worked out. The frame is scaled before the bars
    // are made because their overlap is passed in screen points: 50 points of the picture at a
    // scale of 0.8 cover 40.
    addChamber();
    frame_->scaleToWidth(visibleSize().width);
    addChild(letterbox(*frame_, BAR_OVERLAP * frame_->scaleY()), Z_BARS);
    addSphere();
    addPlatform();
    addAssistant();
    addSubtitles();

    runAction(act::after(RISE_AT, [this] { moveCamera(); }));
    runAction(act::after(SHAKE_AT, [this] { startShake(); }));
    runAction(act::after(ASSISTANT_AT, [this] { assistant_->setState(ALS_SHOW_FACE); }));
    runAction(act::after(ASSISTANT_FLIES_AT, [this] { sendAssistantOut(); }));
    runAction(act::after(SUBTITLES_AT, [this] { showSubtitle(); }));

    skip_ = HoldToSkip::create();
    // Letting go early dismisses the current line; only a hold that lasts long enough makes the
    // update skip the movie.
    skip_->onRelease = [this] { subtitles_->dismiss(); };
    addChild(skip_);
    scheduleUpdate();
    easein();
    return true;
}

void EndingMovieScene::addChamber() {
    Sprite* background = Sprite::create("movie/ending_background.png");
    const Size picture = background->contentSize();
    background->setAnchor({});
    background->addChild(
        createParticles("effects/ending_particle.plist", picture.center() + Vec2{0, MOTES_LIFT}, picture.center()));
    background->addChild(createCodeRain(picture));
    background->setCameraMask(FAR_CAMERA);
    frame_->addChild(background);
    frame_->setContentSize(picture);

    // This second rain is not given the far camera, so it trembles with the bridge, in front of
    // the distance. It is kept to a few lines.
    ParticleSystem* nearRain = createCodeRain(picture);
    nearRain->setTotalParticles(NEAR_CODE_LINES);
    frame_->addChild(nearRain);
}

void EndingMovieScene::addSphere() {
    sphere_ = MeshNode::create("movie/Sphere1.c3b");
    sphere_->setScale(SPHERE_NEAR_SCALE);
    sphere_->setRotation3D(SPHERE_TILT, 0, 0);
    sphere_->setCameraMask(FAR_CAMERA);
    // Starts out of sight, with its top 200 points below the picture's lower edge. Half the
    // enlarged height is added for that: a sphere 100 high is placed at -200 - 130 = -330.
    sphere_->setPosition(
        {frame_->contentSize().width / 2, -SPHERE_DEPTH - sphere_->contentSize().height * SPHERE_NEAR_SCALE / 2});
    sphere_->playAnimation();
    frame_->addChild(sphere_);
}

void EndingMovieScene::addPlatform() {
    platform_ = Sprite::create("movie/ending_platform.png");
    platform_->setAnchor({0.5f, 0});
    platform_->setPosition({frame_->contentSize().width / 2, BAR_OVERLAP * frame_->scaleY()});
    frame_->addChild(platform_, Z_PLATFORM);

    // A child of the platform, so it dwindles with it: its scale of 0.5 ends as 0.5 * 0.4 = 0.2 of
    // the picture.
    SkeletonNode* robot = SkeletonNode::create("anims/robot_zhencha");
    robot->setScale(ROBOT_SCALE);
    robot->setPosition(platform_->contentSize().at(ROBOT_PLACE));
    robot->setAnimation("stand_1", SkeletonNode::Play::LOOP);
    platform_->addChild(robot);
}

void EndingMovieScene::addAssistant() {
    // Places are divided by the assistant's own scale, which is applied to them again when it is
    // drawn: 560 is passed as about 933, and 933 * 0.6 is 560. The target of its later flight
    // follows the same rule.
    assistant_ = ALSSprite::create(ASSISTANT_BESIDE_ROBOT / ASSISTANT_SCALE, ALS_FADE_OUT);
    assistant_->setName("assistant");
    assistant_->setScale(ASSISTANT_SCALE);
    assistant_->pendingFaceId = ASSISTANT_FACE;
    frame_->addChild(assistant_, Z_ASSISTANT);
}

void EndingMovieScene::sendAssistantOut() {
    assistant_->pendingFaceId = ASSISTANT_FACE;
    assistant_->queuedState = ALS_SHOW_FACE;
    assistant_->moveTo(ASSISTANT_HOME / ASSISTANT_SCALE);
}

void EndingMovieScene::addSubtitles() {
    const std::string file = "movie/ending_" + LangManager::getInstance()->getLangName() + ".json";
    subtitles_ = Subtitles::create(loadBriefScript(file, /*defaultDuration=*/0), frame_->contentSize());
    // On a screen wider than the picture its top and bottom are cut off; elsewhere the bars cover them.
    const float barTop = frame_->position().y + BAR_OVERLAP * frame_->scaleY();
    // Needs the frame's final position, so the bars must have been made before. With a scale of 1
    // and a picture 800 high, a screen 900 high puts the frame at 50 and the area runs from 100 to
    // 800. A screen 600 high puts it at -100, the bar's edge falls below 0, and the area is the
    // full height.
    const Vec2 low = frame_->toLocal({0, std::max(0.0f, barTop)});
    const Vec2 high = frame_->toLocal(visibleSize().at({1, 1}) - Vec2{0, std::max(0.0f, barTop)});
    subtitles_->setShownArea({low, Size{high.x - low.x, high.y - low.y}});
    frame_->addChild(subtitles_, Z_SUBTITLES);
}

// The camera stays where it is. The sphere climbs for 22 seconds, and in the last 7 it and the
// platform shrink, by different amounts, which looks like a camera drawing back.
void EndingMovieScene::moveCamera() {
    sphere_->runAction(act::eased(act::moveTo(RISE_SECONDS, frame_->contentSize().at(SPHERE_REST)), ease::sineOut));
    sphere_->runAction(pullBackTo(SPHERE_FAR_SCALE));
    platform_->runAction(pullBackTo(PLATFORM_FAR_SCALE));
}

void EndingMovieScene::startShake() {
    shake_.start(SHAKE_STRENGTH, SHAKE_SECONDS);
}

void EndingMovieScene::update(float dt) {
    // Updates stop before the change of scene is asked for, so a finger still held down cannot ask
    // for it again in the next frame.
    if (skip_->advance(dt)) {
        unscheduleUpdate();
        transScene();
        return;
    }
    shake_.update(*this, dt);
    // Until the subtitles are due they are neither advanced nor asked whether they have finished,
    // so the movie cannot end early.
    if (!subtitlesRunning_)
        return;
    if (subtitles_->isFinished())
        easeout();
    else
        subtitles_->advance(dt);
}

void EndingMovieScene::easein() {
    addCurtain()->runAction(act::sequence({act::fadeOut(EASE_IN_SECONDS), act::removeSelf()}));
}

void EndingMovieScene::easeout() {
    // Without this the next frame would find the subtitles still finished and add another curtain.
    // It also means that the closing fade cannot be skipped.
    unscheduleUpdate();
    Node* curtain = addCurtain();
    // The curtain is created opaque, so it has to be made clear first or the picture would go
    // black at once.
    curtain->setOpacity(0);
    curtain->runAction(act::sequence({act::fadeIn(EASE_OUT_SECONDS), act::call(transScene)}));
}

// Added at the default z after the frame, and so above it. The bars stay on top, which does not
// show, black on black.
Node* EndingMovieScene::addCurtain() {
    Node* curtain = ColorLayer::create(Color4::of(colors::BLACK));
    addChild(curtain);
    return curtain;
}

void EndingMovieScene::transScene() {
    TransScene::transTo(SCENE_CREDITS);
}

} // namespace vq
