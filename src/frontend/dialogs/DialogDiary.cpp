/*
 * Lays out a diary page in a scroll view, measuring from the bottom up: the wrapped text comes
 * first, then the picture above it, if there is one. Their sum sets the inner height, and the page
 * then starts to crawl.
 */
#include "frontend/dialogs/DialogDiary.h"

#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

constexpr float TEXT_MARGIN = 30;
constexpr float PICTURE_GAP = 20;
constexpr float SCROLL_BAR_MARGIN = 10;
/// Points a second.
constexpr float CRAWL_SPEED = 5;
constexpr Color3 TEXT_COLOR{230, 230, 230};

} // namespace

bool DialogDiary::init(std::string_view message, std::string_view picturePath) {
    loadFrame("common/SceneDiaryDialog.csb");
    dismissOnBackdrop(*widget("Panel_Background"), [this] { dismiss(); });
    bindButton("button_ok", {}, [this] { dismiss(); });
    titleText = setText("text_title", textOf(TextId::TITLE_DIARY_DIALOG));
    fillPage(message, picturePath);
    addStripe();
    return true;
}

void DialogDiary::fillPage(std::string_view message, std::string_view picturePath) {
    auto* view = widget<ScrollView>("scrollview_info");
    showScrollBar(view, SCROLL_BAR_MARGIN);

    Text* text = setText("text_message", message);
    text->setTextColor(TEXT_COLOR);
    // The width has to be set before the size is read, because it decides where lines wrap; the
    // height of 0 lets the text grow.
    text->setContentSize({view->contentSize().width - 2 * TEXT_MARGIN, 0});
    const Size textSize = text->contentSize();

    Texture* texture = files::isFile(picturePath) ? Texture::load(picturePath) : nullptr;
    // Text of 300 with a picture of 200 gives 300 + 200 + 20 + 30 = 550. In a view of 400 the text
    // then starts at 30 and the picture at 350, ending exactly at 550. Without the picture the
    // overflow is -100, so the text starts at 100 and its top reaches 400.
    const float height = textSize.height + (texture ? texture->size().height + PICTURE_GAP + TEXT_MARGIN : 0);
    const float overflow = height - view->contentSize().height;
    view->setInnerSize({textSize.width, height});

    // Without a picture the page has no room for a margin below: one would push the first line out of reach.
    const float bottom = overflow < 0 ? -overflow : texture ? TEXT_MARGIN : 0;
    text->setPosition({TEXT_MARGIN, bottom});
    if (texture) {
        Sprite* picture = Sprite::create(texture);
        picture->setAnchor({0, 0});
        picture->setPosition({0, bottom + textSize.height + PICTURE_GAP});
        view->addChild(picture);
    }
    view->crawlToBottom(CRAWL_SPEED, SECONDS_AT_THE_TOP);
}

} // namespace vq
