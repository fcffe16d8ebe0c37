#include "ui/Layouts.h"

#include "engine/text/Label.h"
#include "engine/widget/Layout.h"
#include "engine/widget/ScrollView.h"

using namespace engine;

namespace vq {

Panel* loadLocalizedLayout(std::string_view file) {
    return loadLayout(file, LangManager::getInstance()->getLangName());
}

void setCaption(Text* text, std::string_view caption, FontType type) {
    text->setFont(fontOf(type));
    text->setFontSize(text->fontSize() + LangManager::getInstance()->getFontSizeOffset(type));
    text->setText(caption);
}

void setCaption(Button* button, std::string_view caption, FontType type) {
    button->setTitleFontName(fontOf(type));
    button->setTitleFontSize(button->titleFontSize() + LangManager::getInstance()->getFontSizeOffset(type));
    button->setTitleText(caption);
}

void shrinkTitleToFit(Button* button, float margin) {
    const float room = button->contentSize().width - 2 * margin;
    const float width = button->titleLabel()->contentSize().width;
    button->titleLabel()->setScale(room > 0 && width > room ? room / width : 1);
}

void showScrollBar(ScrollView* view, float margin) {
    view->setScrollBar({.width = 2, .color = {81, 182, 219}, .margin = margin, .autoHides = false});
}

} // namespace vq
