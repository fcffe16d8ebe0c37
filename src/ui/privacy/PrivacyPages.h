#pragma once

#include "ui/dialogs/Dialog.h"

namespace vq {

/// A page of the privacy centre. Its layout holds what it says; its OK button or a tap beside it closes it.
class PrivacyPage : public Dialog {
public:
    void onBackKey() override { dismiss(); }

protected:
    void loadPage(std::string_view layoutFile);

private:
    void dismiss();
};

/// The terms in short, which crawl upward by themselves.
class DialogPrivacyTermsSimple : public PrivacyPage {
public:
    static DialogPrivacyTermsSimple* create() { return engine::make<DialogPrivacyTermsSimple>(); }
    bool init();
};

/// Leads to where the host lets the player manage the game's data.
class DialogPrivacyInfoSettings : public PrivacyPage {
public:
    static DialogPrivacyInfoSettings* create() { return engine::make<DialogPrivacyInfoSettings>(); }
    bool init();
};

/// What the game knows of the player's identity.
class DialogPrivacyInfoQuery : public PrivacyPage {
public:
    static DialogPrivacyInfoQuery* create() { return engine::make<DialogPrivacyInfoQuery>(); }
    bool init();
};

/// Every kind of data that the game handles.
class DialogPrivacyInfoList : public PrivacyPage {
public:
    static DialogPrivacyInfoList* create() { return engine::make<DialogPrivacyInfoList>(); }
    bool init();
};

} // namespace vq
