/*
 * Ties each button of the privacy centre to a web page, a page dialog opened on top, or closing.
 */
#include "ui/privacy/DialogPrivacySettings.h"

#include "ui/privacy/PrivacyPages.h"
#include "ui/privacy/WebPages.h"

namespace vq {

template <class Page>
void DialogPrivacySettings::bindPage(std::string_view buttonName) {
    // Each tap makes a fresh page; nothing is built when the centre itself opens.
    widget(buttonName)->onClick([this] { addChild(Page::create()); });
}

bool DialogPrivacySettings::init() {
    loadFrame("common/ScenePrivacySettings.csb");
    widget("button_privacy1")->onClick(openPrivacyPolicy);
    bindPage<DialogPrivacyTermsSimple>("button_privacy2");
    bindPage<DialogPrivacyInfoSettings>("button_info_settings");
    bindPage<DialogPrivacyInfoQuery>("button_info_query");
    bindPage<DialogPrivacyInfoList>("button_info_list");
    widget("button_sdk")->onClick(openSoftwareKitList);
    widget("button_close")->onClick([this] { close(); });
    addStripe();
    return true;
}

} // namespace vq
