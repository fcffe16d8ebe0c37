/*
 * Answers the game's host calls from the locale and web addresses it was built with, and hands
 * URLs to the desktop to open.
 */
#include "host/DesktopHost.h"

#include "engine/io/Desktop.h"
#include "engine/io/Files.h"
#include "host/DesktopGestures.h"

#include <utility>

using namespace engine;

namespace vq {

DesktopHost::DesktopHost(WebAddresses addresses, std::string locale)
    : addresses_(std::move(addresses)), locale_(std::move(locale)) {}

SystemLanguage DesktopHost::systemLanguage() const {
    // The underscore matters: "zh_TW" counts as Chinese, but a longer language code such as "zha"
    // does not.
    return locale_ == "zh" || locale_.starts_with("zh_") ? SystemLanguage::CHINESE : SystemLanguage::OTHER;
}

bool DesktopHost::isTraditionalChineseLanguage() const {
    return locale_ == "zh_TW" || locale_ == "zh_HK" || locale_ == "zh_MO";
}

bool DesktopHost::openUrl(std::string_view url) {
    return desktop::open(std::string(url));
}

void DesktopHost::showApplicationSettings() {
    openUrl(desktop::fileUrl(files::writablePath()));
}

void DesktopHost::addGestures(Node& battle) {
    battle.addChild(DesktopGestures::create());
}

} // namespace vq
