/*
 * Builds the pages of the privacy centre on one shared frame. Each init() calls loadPage() first,
 * because the widgets it then looks up come from that layout. The ways out all end in dismiss().
 */
#include "ui/privacy/PrivacyPages.h"

#include "core/Host.h"
#include "engine/widget/ScrollView.h"
#include "ui/Layouts.h"
#include "ui/dialogs/BlurEvent.h"

using namespace engine;

namespace vq {
namespace {

constexpr float CRAWL_POINTS_PER_SECOND = 5;
constexpr float SCROLL_BAR_MARGIN = 10;

} // namespace

void PrivacyPage::loadPage(std::string_view layoutFile) {
    loadFrame(layoutFile);
    dismissOnBackdrop(*widget("Panel_Background"), [this] { dismiss(); });
    widget("button_ok")->onClick([this] { dismiss(); });
    addStripe();
}

void PrivacyPage::dismiss() {
    // The event goes out after closing and touches no member, so it does not matter whether the
    // page still exists by then.
    close();
    EVENT_HIDE_BLUR_LAYER.send();
}

bool DialogPrivacyTermsSimple::init() {
    loadPage("privacy/ScenePrivacyTermsSimple.csb");
    auto* view = widget<ScrollView>("scrollview_info");
    showScrollBar(view, SCROLL_BAR_MARGIN);

    // The text is of another length in every language.
    Widget* terms = widget("text_terms");
    // The inner area takes the text's height, and the text then moves to its top edge: a 900-point
    // text in a 400-point view is put at y 900.
    view->setInnerSize({view->contentSize().width, terms->contentSize().height});
    terms->setPositionY(view->innerSize().height);

    // Comes last, since where the bottom lies depends on the inner size.
    view->crawlToBottom(CRAWL_POINTS_PER_SECOND, SECONDS_AT_THE_TOP);
    return true;
}

bool DialogPrivacyInfoSettings::init() {
    loadPage("privacy/ScenePrivacyInfoSettings.csb");
    for (const char* name : {"button_setup1", "button_setup2"})
        widget(name)->onClick([] { Host::get().showApplicationSettings(); });
    return true;
}

bool DialogPrivacyInfoQuery::init() {
    loadPage("privacy/ScenePrivacyInfoQuery.csb");
    setText("text_identity_result", textOf(TextId::IDENTIFIED));
    return true;
}

bool DialogPrivacyInfoList::init() {
    loadPage("privacy/ScenePrivacyInfoList.csb");
    return true;
}

} // namespace vq
