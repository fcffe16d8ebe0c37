#include "editor/window/WindowFrame.h"

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "editor/Offers.h"
#include "editor/lines/DraggableLine.h"
#include "editor/window/LineList.h"
#include "editor/window/RobotBadge.h"
#include "editor/window/TagBar.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/widget/Text.h"
#include "ui/buttons/PCButton.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

/// Only a plain band near the bottom stretches, so that the picture's fine lines stay sharp.
constexpr Rect BACKGROUND_INSETS{24, 660, 16, 40};
constexpr std::uint8_t QUIET_OPACITY = 200;
constexpr Vec2 TOOLTIP_OFFSET{0, 130};

constexpr float HINT_FONT_SIZE = 20;
constexpr Color3 HINT_COLOR{50, 255, 255};
constexpr float HINT_SIDE_MARGIN = 20;
constexpr float HINT_BOTTOM_MARGIN = 10;
/// Between the hint and the row below the last line that it shares the window with.
constexpr float HINT_TOP_MARGIN = 10;
constexpr int MOST_LINES_WITH_HINT = 3;
/// Where the hint would not fit below those lines at its size, it is set smaller down to this, and else left out.
constexpr float LEAST_HINT_SCALE = 0.8f;
constexpr float NOTICE_FONT_SIZE = 24;
/// The tab that the edge handle's picture shows against the window's edge, in the middle of its right side. The rest
/// of the picture is clear, and a press there is for the lines or the map.
constexpr Size EDGE_TAB{22, 92};

} // namespace

bool WindowFrame::init() {
    addBackground();
    addHint();
    list = make<LineList>();
    addChild(list);

    undoButton = addIconButton("undo", textOf(TextId::UNDO));
    redoButton = addIconButton("redo", textOf(TextId::REDO));
    copyButton = addIconButton("copy", textOf(TextId::COPY));
    pasteButton = addIconButton("paste", textOf(TextId::PASTE));
    clearButton = addIconButton("clear", textOf(TextId::CLEAR));
    closeButton = addIconButton("close");
    closeButton->setOpacity(QUIET_OPACITY);
    expandButton = addEdgeButton("expand");
    collapseButton = addEdgeButton("collapse");

    tags = make<TagBar>();
    addChild(tags);
    badge = make<RobotBadge>();
    addChild(badge);

    notice_ = Text::create({}, LangManager::getInstance()->getFontName(), fontSizeOf(NOTICE_FONT_SIZE));
    notice_->setName("editor_notice");
    notice_->setAlignment(TextAlign::CENTER);
    notice_->setTextColor(HINT_COLOR);
    notice_->setVisible(false);
    addChild(notice_);
    return true;
}

void WindowFrame::showNotice(std::string_view text) {
    notice_->setText(text);
    notice_->setVisible(!text.empty());
}

void WindowFrame::addBackground() {
    NineSliceSprite* background = NineSliceSprite::create("editor_scene/ai_window_bg.png");
    background->setCapInsets(BACKGROUND_INSETS);
    background_ = background;
    toolbarBackground_ = Sprite::create("editor_scene/toolbar_bg.png");
    toolbarBackground_->setName("toolbar");
    toolbarBackground_->setOpacity(QUIET_OPACITY);
    for (Node* picture : {background_, toolbarBackground_}) {
        picture->setAnchor({});
        addChild(picture);
    }
}

void WindowFrame::addHint() {
    const DataManager& data = *DataManager::getInstance();
    const LangManager& language = *LangManager::getInstance();
    // A player's level may be written in Chinese whatever the game's language.
    hint_ = language.getLevelInfoName(data.currentLevelKey, "hint");
    hintText_ = Text::create(hint_, levelTextFont(), HINT_FONT_SIZE + float(language.getFontSizeOffset()));
    hintText_->setName("hint");
    hintText_->setAlignment(TextAlign::CENTER);
    hintText_->setTextColor(HINT_COLOR);
    hintText_->setAnchor({0.5f, 0});
    addChild(hintText_);
}

PCButton* WindowFrame::addIconButton(const std::string& icon, std::string tooltip) {
    const auto image = [&](const std::string& look) {
        return "editor_scene/button_" + icon + "_" + look + "_editor.png";
    };
    PCButton* button = PCButton::create(image("up"), image("hover"), image("down"), image("disable"));
    button->setName("editor_" + icon);
    button->tooltipText = std::move(tooltip);
    button->tooltipOffset = TOOLTIP_OFFSET;
    addChild(button);
    return button;
}

PCButton* WindowFrame::addEdgeButton(const std::string& icon) {
    const std::string stem = "editor_scene/button_" + icon;
    PCButton* button = PCButton::create(stem + "_up.png", stem + "_up.png", stem + "_down.png");
    button->setName("editor_" + icon);
    button->setAnchor({1, 0.5f});
    const Size picture = button->contentSize();
    button->setHitArea(Rect{{picture.width - EDGE_TAB.width, (picture.height - EDGE_TAB.height) / 2}, EDGE_TAB});
    addChild(button);
    return button;
}

void WindowFrame::setEditing(bool editing, bool wide) {
    for (Widget* button : {undoButton, redoButton})
        button->setVisible(editing && !isBanned(MODULE_UNDO));
    for (Widget* button : {copyButton, pasteButton, clearButton})
        button->setVisible(editing && !isBanned(MODULE_CLIPBOARD));
    list->addLineButton().setVisible(editing && !isBanned(MODULE_ADD_LINE));
    expandButton->setVisible(editing && !wide);
    collapseButton->setVisible(editing && wide);
    if (isBanned(MODULE_TAGS))
        tags->setVisible(false);
}

void WindowFrame::layOut(Size size) {
    background_->setContentSize(size);

    const float bottom = layOutToolbar(size.width) ? TOOLBAR_HEIGHT : LINE_CONTAINER_MARGIN;
    list->setPosition({LINE_CONTAINER_MARGIN, bottom});
    list->resize({size.width - 2 * LINE_CONTAINER_MARGIN, size.height - TITLEBAR_HEIGHT - bottom});
    layOutHint(size, bottom);
    notice_->setContentSize({size.width - 2 * HINT_SIDE_MARGIN, 0});
    notice_->setPosition({size.width / 2, (bottom + size.height - TITLEBAR_HEIGHT) / 2});

    const Size close = closeButton->contentSize();
    closeButton->setPosition(size.at({1, 1}) - close.center());
    tags->setPosition({size.width - close.width, size.height});
    // The robot's name takes its room from the tags while they stay wide enough to read and hit, a little smaller
    // where it must.
    const float room = size.width - close.width - RobotBadge::WIDTH;
    const float nameRoom = std::min(RobotBadge::nameRoom(), room - TagBar::leastRoom());
    const bool named = nameRoom >= RobotBadge::nameRoom() * RobotBadge::LEAST_NAME_SCALE;
    badge->showName(named ? nameRoom : 0);
    tags->fit(named ? room - nameRoom : room);
    badge->setPosition({RobotBadge::WIDTH / 2, size.height - TITLEBAR_HEIGHT / 2});
    for (Widget* button : {expandButton, collapseButton})
        button->setPosition(size.at({1, 0.5f}));
}

float WindowFrame::toolbarHeight() const {
    return toolbarBackground_->isVisible() ? TOOLBAR_HEIGHT : 0;
}

bool WindowFrame::layOutToolbar(float width) {
    std::vector<Widget*> buttons{undoButton, redoButton, copyButton, pasteButton, clearButton};
    std::erase_if(buttons, [](const Widget* button) { return !button->isVisible(); });
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPosition({(float(i) + 0.5f) * width / float(buttons.size()), TOOLBAR_HEIGHT / 2});
    toolbarBackground_->setContentSize({width, TOOLBAR_HEIGHT});
    toolbarBackground_->setVisible(!buttons.empty());
    return !buttons.empty();
}

void WindowFrame::setWide(bool wide) {
    expandButton->setVisible(!wide);
    collapseButton->setVisible(wide);
}

void WindowFrame::layOutHint(Size size, float bottom) {
    // Below the row of the add-line button under the most lines that the hint stays for, so that no line, nor that
    // button, is ever drawn over it and it keeps its size while lines come and go.
    const float rowsEnd = size.height - TITLEBAR_HEIGHT - float(MOST_LINES_WITH_HINT + 1) * DraggableLine::LINE_HEIGHT;
    const float room = rowsEnd - HINT_TOP_MARGIN - (bottom + HINT_BOTTOM_MARGIN);
    hintText_->setText(hint_);
    hintText_->setScale(1);
    hintText_->setContentSize({size.width - 2 * HINT_SIDE_MARGIN, 0});
    hintFits_ = room > 0 &&
                hintText_->fitInto({size.width - 2 * HINT_SIDE_MARGIN, room}, hintText_->fontSize() * LEAST_HINT_SCALE);
    hintText_->setPosition({size.width / 2, bottom + HINT_BOTTOM_MARGIN});
    hintText_->setVisible(hintWanted_ && hintFits_);
}

float WindowFrame::hintTop() const {
    return hintText_->isVisible() ? hintText_->position().y + hintText_->contentSize().height * hintText_->scaleY()
                                  : toolbarHeight();
}

void WindowFrame::updateHint(bool mayReturn) {
    hintWanted_ = list->lineCount() <= MOST_LINES_WITH_HINT && (mayReturn || hintWanted_);
    hintText_->setVisible(hintWanted_ && hintFits_);
}

} // namespace vq
