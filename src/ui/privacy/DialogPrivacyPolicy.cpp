/*
 * Fills the consent dialog: title, scrolling summary, links to the two full texts, and a button
 * for each answer.
 */
#include "ui/privacy/DialogPrivacyPolicy.h"

#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "ui/privacy/WebPages.h"

using namespace engine;

namespace vq {
namespace {

constexpr float TEXT_MARGIN = 15;
constexpr float LINE_SPACING = 4;

} // namespace

bool DialogPrivacyPolicy::init() {
    loadFrame("common/ScenePrivacyPolicy.csb");
    setText("text_title", textOf(TextId::PRIVACY_POLICY));
    addSummary();
    widget("button_privacy")->onClick(openPrivacyPolicy);
    widget("button_tos")->onClick(openTermsOfService);
    bindButton("button_ok", textOf(TextId::AGREE), [this] { close(callbackOK); });
    bindButton("button_cancel", textOf(TextId::EXIT), [this] { close(callbackCancel); });
    addStripe();
    return true;
}

void DialogPrivacyPolicy::addSummary() {
    auto* view = widget<ScrollView>("scrollview_info");
    view->setScrollBarEnabled(false);
    const Size room = view->contentSize();

    RichText* summary = RichText::create(textOf(TextId::PRIVACY_POLICY_CONTENT), {.font = fontOf()});
    summary->setLineSpacing(LINE_SPACING);
    // Only the width is given, so that lines wrap within the margins: a view 300 wide leaves 300 -
    // 2 * 15 = 270.
    summary->setContentSize({room.width - 2 * TEXT_MARGIN, 0});
    // With y counted upward, anchoring the top left corner makes the text hang from 15 points
    // below the top and grow downward.
    summary->setAnchor({0, 1});
    summary->setPosition({TEXT_MARGIN, room.height - TEXT_MARGIN});
    view->addChild(summary);
}

} // namespace vq
