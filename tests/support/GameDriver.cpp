/*
 * Launches the real application on top of the offscreen Driver, with a host that notes web pages
 * instead of opening them. The host is built before the first launch and outlives each relaunch.
 */
#include "support/GameDriver.h"

#include "core/GameApplication.h"
#include "host/DesktopHost.h"
#include "host/Options.h"

namespace vq::test {
namespace {

WebAddresses addressesOf(const DriverOptions& options) {
    const std::string& url = options.serverUrl;
    return url.empty() ? Options::defaultWebAddresses() : WebAddresses{url, url, url};
}

std::string localeOf(const DriverOptions& options) {
    return options.language == "ch" ? "zh_CN" : options.language == "ct" ? "zh_TW" : "en_US";
}

} // namespace

/// The real host, except that it starts no browser.
class GameDriver::RecordingHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    bool openUrl(std::string_view url) override {
        // Noted even when no browser is reported, so a test still sees the attempt.
        pages.emplace_back(url);
        return hasBrowser;
    }

    std::vector<std::string> pages;
    bool hasBrowser = true;
};

GameDriver::GameDriver(const DriverOptions& options)
    : Driver(options), host_(std::make_unique<RecordingHost>(addressesOf(options), localeOf(options))) {
    relaunch();
}

GameDriver::~GameDriver() {
    // Scenes end here, while the application and host still exist; members are destroyed only
    // after this body.
    restartFrames();
}

void GameDriver::relaunch() {
    restartFrames();
    // Without this reset, the new application would be constructed while the old one still lived.
    application_.reset();
    application_ = std::make_unique<GameApplication>();
    application_->launch();
    step();
}

void GameDriver::removeBrowser() {
    host_->hasBrowser = false;
}

std::vector<std::string> GameDriver::takeOpenedPages() {
    return std::exchange(host_->pages, {});
}

} // namespace vq::test
