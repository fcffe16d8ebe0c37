#pragma once

#include "engine/base/Event.h"
#include "engine/net/Downloader.h"
#include "frontend/download/LevelListing.h"
#include "frontend/menu/MenuScreen.h"

namespace vq {

class LevelPages;
class WaitingOverlay;

/// The browser of player-made levels. Every visit asks the level server for its list and its notice; without an
/// answer it shows the levels that are installed. It puts the data store into player-level mode.
class PlayerLevelScene : public MenuScreen {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<PlayerLevelScene>()); }
    bool init();

    void update(float dt) override;

private:
    void addButtons();
    void addTitleBar();

    void startFetching();
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onTaskError(const engine::DownloadTask& task, const engine::DownloadError& error);
    void onErrorCallbackOK() { leaveForTitle(); }
    void showNoticeError();
    void initServerList();
    void initLocalList();
    void initLevels();

    void onTouchBegan(engine::Vec2 point);
    void onButtonLevelClick(const std::string& key);
    void onButtonInfoClick();
    void onButtonBackClick();
    void onStartLevel();
    void onDownloadComplete();

    LevelListing listing_;
    LevelPages* pages_ = nullptr; ///< Null until there are levels to show.
    WaitingOverlay* waitingLayer_ = nullptr;
    std::unique_ptr<engine::Downloader> downloader_;
    /// How the level list's fetch ended, once it has.
    enum class ListFetch { PENDING, ARRIVED, FAILED } listFetch_ = ListFetch::PENDING;
    /// What the notice's failed fetch has to say, until the level list has come.
    std::string noticeError_;
    engine::Connection startLevelListener_;
    engine::Connection downloadCompleteListener_;

    // Three quick taps in the bottom right corner open the download by code.
    int tapCount_ = 0;
    float tapTimer_ = 0; ///< Seconds left for the others.
};

} // namespace vq
