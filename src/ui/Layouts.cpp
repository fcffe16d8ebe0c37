/*
 * Loads layouts by the current language's name, and sets captions in the font and size that
 * `LangManager` gives for their type. `shrinkTitleToFit` measures the title as it stands, so it
 * belongs after `setCaption`.
 */
#include "ui/Layouts.h"

#include "engine/text/Label.h"
#include "engine/widget/Layout.h"
#include "engine/widget/ScrollView.h"

using namespace engine;

namespace vq {
namespace {

/// What a title that takes two lines leaves free above and below it.
constexpr float TITLE_TOP_MARGIN = 4;

} // namespace

Panel* loadLocalizedLayout(std::string_view file) {
    return loadLayout(file, LangManager::getInstance()->getLangName());
}

void setCaption(Text* text, std::string_view caption, FontType type) {
    text->setFont(fontOf(type));
    // The offset adds to the size that the node has now, so a second call adds it again: with an
    // offset of 2, 20 becomes 22, then 24.
    text->setFontSize(text->fontSize() + LangManager::getInstance()->getFontSizeOffset(type));
    text->setText(caption);
}

void setCaption(Button* button, std::string_view caption, FontType type) {
    button->setTitleFontName(fontOf(type));
    button->setTitleFontSize(button->titleFontSize() + LangManager::getInstance()->getFontSizeOffset(type));
    button->setTitleText(caption);
}

void shrinkTitleToFit(Button* button, float margin) {
    Label* title = button->titleLabel();
    const Size room = button->contentSize() - Size{2 * margin, 2 * TITLE_TOP_MARGIN};
    // Undoes an earlier fit, so that the width measured below is that of the unscaled, unwrapped
    // title.
    title->setScale(1);
    title->setTextArea({});
    if (room.width > 0 && title->contentSize().width > room.width) {
        title->setAlignment(TextAlign::CENTER);
        title->fitInto({room.width, std::max(0.0f, room.height)}, READABLE_TEXT_SIZE);
    }
}

void showScrollBar(ScrollView* view, float margin) {
    view->setScrollBar({.width = 2, .color = {81, 182, 219}, .margin = margin, .autoHides = false});
}

} // namespace vq
