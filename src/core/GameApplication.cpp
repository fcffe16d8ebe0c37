#include "core/GameApplication.h"

#include "core/DataManager.h"
#include "core/Screens.h"
#include "core/save/Saving.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/base/Memory.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;

namespace vq {
namespace {

constexpr float DESIGN_HEIGHT = 720;
constexpr double FRAMES_PER_SECOND = 60;
constexpr float NARROW_BELOW = 1.5f;
constexpr float WIDE_ABOVE = 2;

} // namespace

GameApplication::~GameApplication() {
    TransScene::clearStack();
    saveNotices_.disconnect();
    saving::endRun();
    DataManager::destroyInstance();
    LangManager::destroyInstance();
    SoundManager::destroyInstance();
}

bool GameApplication::launch() {
    returnLargeBlocksWhenFreed();
    // First, because the data store reads resources.
    files::addSearchPath("res");
    DataManager* data = DataManager::getInstance();
    registerWidgetClasses();
    saveNotices_ = showSaveNotices();

    FrameDriver& driver = frameDriver();
    driver.setDesignHeight(DESIGN_HEIGHT);
    driver.setFrameInterval(1 / FRAMES_PER_SECOND);

    const float ratio = driver.frameSize().width / driver.frameSize().height;
    data->narrowScreen = ratio < NARROW_BELOW;
    data->wideScreen = ratio > WIDE_ABOVE;

    driver.replaceScene(createFirstScreen());
    return true;
}

void GameApplication::enterBackground() {
    frameDriver().setAnimating(false);
    SoundManager::getInstance()->pauseAllSounds();
}

void GameApplication::enterForeground() {
    frameDriver().setAnimating(true);
    SoundManager::getInstance()->resumeAllSounds();
}

void GameApplication::close() {
    requestQuit();
}

void GameApplication::terminate() {
    // The open editor stores its edit while its screen still stands; the end of the run tries the disk once more and
    // says what is lost.
    saving::storeOpen();
    frameDriver().quit();
}

} // namespace vq
