#include "ui/privacy/WebPages.h"

#include "core/Host.h"

#include <ctime>

namespace vq {

void openPrivacyPolicy() {
    Host::get().openUrl(Host::get().webAddresses().privacyPageUrl + "/privacy");
}

void openTermsOfService() {
    Host::get().openUrl(Host::get().webAddresses().privacyPageUrl + "/tos");
}

void openSoftwareKitList() {
    // The time keeps a cache from answering.
    const std::string page = "/privacy/tpsdk_huawei.html?a=" + std::to_string(std::time(nullptr));
    Host::get().openUrl(Host::get().webAddresses().levelServerUrl + page);
}

} // namespace vq
