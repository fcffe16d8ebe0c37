#pragma once

#include "ui/dialogs/Dialog.h"

namespace vq {

/// The privacy centre: two links to the web, and four pages that open over it as its children.
class DialogPrivacySettings : public Dialog {
public:
    static DialogPrivacySettings* create() { return engine::make<DialogPrivacySettings>(); }
    bool init();

    void onBackKey() override { close(); }

private:
    template <class Page>
    void bindPage(std::string_view buttonName);
};

} // namespace vq
