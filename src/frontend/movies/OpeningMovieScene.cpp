/*
 * Plays the opening as a chain of callbacks: each robot appears at the spawn point, walks to the
 * programmer, is lit, marches on and then acts as its role says. Two robots park; the third is
 * struck, changes and walks out, which ends the movie. The scene is built before the robots are
 * cast, and their entrances are delayed actions on the layer. Holding a finger down leaves early
 * by the same exit.
 */
#include "frontend/movies/OpeningMovieScene.h"

#include "core/DataManager.h"
#include "core/scene/TransScene.h"
#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "frontend/movies/GlitchFlashes.h"
#include "frontend/movies/Letterbox.h"
#include "frontend/movies/MovieRobot.h"
#include "hud/brief/HoldToSkip.h"

using namespace engine;

namespace vq {
namespace {

using Play = SkeletonNode::Play;

enum LayerZ { Z_BARS = 1, Z_SKIP_HINT = 100 };
// The look lies over everything else in the frame, flashes included. The bars and the skip hint
// belong to the layer and lie above the frame.
enum FrameZ { Z_ROBOTS = 1, Z_SPAWN_POINT, Z_FLASHES, Z_CAMERA_LOOK = 99 };

constexpr float BAR_OVERLAP = 50;
constexpr float REC_INSET = 100;
constexpr float REC_BLINK_SECONDS = 0.5f;

// Places in the picture.
constexpr Vec2 SPAWN_POINT{63, 140};
constexpr Vec2 ROBOT_START{0, 157};
constexpr Vec2 WAY_TO_PROGRAMMER{255, 0};
constexpr Vec2 WAY_OUT{0, -300};

// Seconds into the animation "on".
constexpr float RED_LIGHT_AT = 0.5f;
constexpr float LIGHT_SECONDS = 1.2f;
// Seconds into the animation "change".
constexpr float TURN_AT = 2.6f;
// Counted from the strike, the change starts at 0.5, so the turn is heard at 3.1, while the
// blackout is lifting, and the green light at 7.5, when it is gone.
constexpr float GREEN_LIGHT_AT = 7;
constexpr float CHANGE_SECONDS = 8;

constexpr float STRUCK_SECONDS = 0.5f;
constexpr float STAND_SECONDS = 2;

Action* soundAfter(float seconds, SoundId sound) {
    return act::after(seconds, [sound] { playSound(sound); });
}

} // namespace

bool OpeningMovieScene::init() {
    frame_ = Node::create();
    frame_->setName("movie_frame");
    addChild(frame_);
    // Must come first: it gives the frame the size that the camera look and the bars rely on.
    addScenery();
    addCameraLook();
    addChild(DataManager::getInstance()->wideScreen ? pillarbox(*frame_) : letterbox(*frame_, BAR_OVERLAP), Z_BARS);

    // Each march is shorter than the one before, so the robots halt in a row at 867, 715 and 483
    // (255 + march) and none has to pass another. The third arrives after about 7 + 1.4 + 1.2 +
    // 1.25 = 10.9 seconds.
    cast({.entrance = 1, .march = 612, .arrive = &OpeningMovieScene::parkRobot});
    cast({.entrance = 4, .march = 460, .arrive = &OpeningMovieScene::parkRobot});
    cast({.entrance = 7, .march = 228, .arrive = &OpeningMovieScene::strikeRobot});

    skip_ = HoldToSkip::create();
    // A press too short to skip shows how skipping works.
    skip_->onRelease = [this] { skip_->showHint(TextId::SKIP_OPENING_MOVIE); };
    addChild(skip_, Z_SKIP_HINT);
    scheduleUpdate();
    return true;
}

void OpeningMovieScene::addScenery() {
    Sprite* background = Sprite::create("movie/movie_background.png");
    background->setAnchor({});
    frame_->addChild(background);
    frame_->setContentSize(background->contentSize());

    spawnPoint_ = SkeletonNode::create("movie/chushengdian");
    spawnPoint_->setPosition(SPAWN_POINT);
    spawnPoint_->setAnimation("normal", Play::LOOP);
    frame_->addChild(spawnPoint_, Z_SPAWN_POINT);

    flashes_ = GlitchFlashes::create();
    frame_->addChild(flashes_, Z_FLASHES);
}

void OpeningMovieScene::addCameraLook() {
    Sprite* rec = Sprite::create("movie/movie_rec.png");
    rec->setPosition({REC_INSET, frame_->contentSize().height - REC_INSET});
    rec->runAction(act::blink(REC_BLINK_SECONDS));
    frame_->addChild(rec);

    Sprite* look = Sprite::create("movie/movie_effect.png");
    look->setAnchor({});
    look->setBlendMode(BlendMode::CONTRAST);
    frame_->addChild(look, Z_CAMERA_LOOK);
}

void OpeningMovieScene::cast(const Role& role) {
    MovieRobot* robot = MovieRobot::create();
    robot->setPosition(ROBOT_START);
    frame_->addChild(robot, Z_ROBOTS);
    // The role is captured by value here and in the later steps, because the one passed in is a
    // temporary that is gone when they run. The robot may be held by reference, since the frame
    // keeps it.
    runAction(act::after(role.entrance, [this, robot, role] { enterRobot(*robot, role); }));
}

void OpeningMovieScene::enterRobot(MovieRobot& robot, const Role& role) {
    spawnPoint_->setAnimation("born", Play::ONCE);
    spawnPoint_->queueAnimation("normal", Play::LOOP);
    playSound(SOUND_OP_BORN);
    robot.walk("left_3", WAY_TO_PROGRAMMER, [this, &robot, role] { lightRobot(robot, role); });
}

void OpeningMovieScene::lightRobot(MovieRobot& robot, const Role& role) {
    robot.setAnimation("on", Play::ONCE);
    robot.runAction(soundAfter(RED_LIGHT_AT, SOUND_OP_RED_LIGHT));
    robot.runAction(act::after(LIGHT_SECONDS, [this, &robot, role] {
        // The role's member function decides what happens at the end of the march, the only point
        // where the robots' parts differ besides time and distance.
        robot.walk("left_2", {role.march, 0}, [this, &robot, role] { (this->*role.arrive)(robot); });
    }));
}

void OpeningMovieScene::parkRobot(MovieRobot& robot) {
    robot.setAnimation("stand_2", Play::ONCE);
}

void OpeningMovieScene::strikeRobot(MovieRobot& robot) {
    flashes_->start();
    playSound(SOUND_OP_ACCIDENT);
    // The change begins under the flashes, half a second after they start.
    robot.runAction(act::after(STRUCK_SECONDS, [this, &robot] { changeRobot(robot); }));
}

void OpeningMovieScene::changeRobot(MovieRobot& robot) {
    robot.setAnimation("change", Play::ONCE);
    robot.runAction(soundAfter(TURN_AT, SOUND_OP_TURN));
    robot.runAction(soundAfter(GREEN_LIGHT_AT, SOUND_OP_GREEN_LIGHT));
    robot.runAction(act::after(CHANGE_SECONDS, [this, &robot] { releaseRobot(robot); }));
}

void OpeningMovieScene::releaseRobot(MovieRobot& robot) {
    robot.setAnimation("stand_1", Play::ONCE);
    robot.runAction(act::after(STAND_SECONDS, [this, &robot] {
        // The last steps take 300 * 0.0055 = 1.65 seconds, and the battle follows when they end.
        robot.walk(
            "down_1", WAY_OUT, [this] { transScene(); }, Play::ONCE);
    }));
}

void OpeningMovieScene::update(float dt) {
    if (skip_->advance(dt))
        transScene();
}

void OpeningMovieScene::transScene() {
    // Stops polling the skip, so a finger still held down cannot ask for the battle again.
    unscheduleUpdate();
    TransScene::transTo(SCENE_BATTLE);
}

void OpeningMovieScene::onExit() {
    // A skip can cut a walk short before the action that silences its looping steps has run, so
    // they are stopped here.
    SoundManager::getInstance()->stopAllSounds();
}

} // namespace vq
