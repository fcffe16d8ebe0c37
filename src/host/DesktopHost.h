#pragma once

#include "core/Host.h"

namespace vq {

/// The desktop's answers to the game's host calls.
class DesktopHost : public Host {
public:
    /// `locale` is language and country, such as "zh_TW".
    DesktopHost(WebAddresses addresses, std::string locale);

    [[nodiscard]] SystemLanguage systemLanguage() const override;
    [[nodiscard]] bool isTraditionalChineseLanguage() const override;
    [[nodiscard]] const WebAddresses& webAddresses() const override { return addresses_; }

    bool openUrl(std::string_view url) override;
    /// The desktop keeps no settings page for a program, so this opens the save folder.
    void showApplicationSettings() override;
    void addGestures(engine::Node& battle) override;

private:
    WebAddresses addresses_;
    std::string locale_;
};

} // namespace vq
