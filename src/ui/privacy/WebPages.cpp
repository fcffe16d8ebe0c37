/*
 * Builds the addresses of the legal pages from bases that the host supplies and passes them to the
 * browser, with a message box as the fallback.
 */
#include "ui/privacy/WebPages.h"

#include "core/Host.h"
#include "engine/net/Url.h"
#include "engine/scene/FrameDriver.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <ctime>

namespace vq {
namespace {

/// Above any dialog that asked for the page.
constexpr int NOTICE_Z = 1000;

} // namespace

void openOutsideAddress(const std::string& url) {
    if (Host::get().openUrl(url))
        return;
    // The notice shows what servedFileUrl() makes of the address, not the string handed to the
    // host.
    const std::string text = fillSlots(textOf(TextId::MESSAGE_NO_BROWSER), {{"address", engine::servedFileUrl(url)}});
    // With no running scene there is nothing to hold the notice, and it is dropped.
    if (engine::Scene* scene = engine::frameDriver().runningScene())
        scene->addChild(DialogMessageBox::create(MESSAGE_BOX_NOTICE, text), NOTICE_Z);
}

void openPrivacyPolicy() {
    openOutsideAddress(Host::get().webAddresses().privacyPageUrl + "/privacy");
}

void openTermsOfService() {
    openOutsideAddress(Host::get().webAddresses().privacyPageUrl + "/tos");
}

void openSoftwareKitList() {
    // The time keeps a cache from answering.
    const std::string page = "/privacy/tpsdk_huawei.html?a=" + std::to_string(std::time(nullptr));
    openOutsideAddress(Host::get().webAddresses().levelServerUrl + page);
}

} // namespace vq
