#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace vq {

/// The base addresses of the game's web pages and its level server, without a trailing slash.
struct WebAddresses {
    std::string levelServerUrl;
    std::string privacyPageUrl;
    std::string supportPageUrl;
};

enum class SystemLanguage { OTHER, CHINESE };

/// Everything the game asks of the program that hosts it. Exactly one exists, and outlives the application.
class Host {
public:
    static Host& get();

    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    [[nodiscard]] virtual SystemLanguage systemLanguage() const = 0;
    [[nodiscard]] virtual bool isTraditionalChineseLanguage() const = 0;
    [[nodiscard]] virtual const WebAddresses& webAddresses() const = 0;

    /// Opens a page in the player's browser; false when no browser could be started for it.
    virtual bool openUrl(std::string_view url) = 0;
    virtual void showApplicationSettings() = 0;
    /// Lets a host without a touch screen add its own gestures to a new battle.
    virtual void addGestures(engine::Node& /*battle*/) {}
    /// Shows the store's floating button, on a host that has one.
    virtual void showHuaweiFloatWindow() {}
};

} // namespace vq
