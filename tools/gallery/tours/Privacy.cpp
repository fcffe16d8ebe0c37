/*
 * Shows the privacy consent and settings dialogs, then opens and closes the four pages reached
 * from the settings.
 */
#include "Gallery.h"
#include "ui/privacy/DialogPrivacyPolicy.h"
#include "ui/privacy/DialogPrivacySettings.h"

namespace vq::gallery {
namespace {

const Tour PRIVACY("privacy", [](Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    const auto shot = [&](const std::string& name) {
        game.wait(0.2);
        gallery.shot("privacy_" + name);
    };
    game.show(engine::Scene::holding(DialogPrivacyPolicy::create()));
    shot("consent");
    game.show(engine::Scene::holding(DialogPrivacySettings::create()));
    shot("centre");
    // One word serves as button and picture name: "info_list" taps "button_info_list" and saves
    // "privacy_info_list".
    for (const std::string page : {"privacy2", "info_settings", "info_query", "info_list"}) {
        game.tap("button_" + page);
        shot(page);
        game.tap("button_ok");
    }
});

} // namespace
} // namespace vq::gallery
