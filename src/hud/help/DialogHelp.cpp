#include "hud/help/DialogHelp.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "editor/window/AIWindow.h"
#include "engine/base/Random.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"
#include "hud/BattleUILayer.h"
#include "hud/help/HelpPage.h"
#include "ui/assistant/ALSSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace vq {
namespace {

/// On a screen that is not narrow: how far the list and the page move to the right, the column that the assistant
/// moves to beside the page, and the close button's distance from the panel's right edge.
constexpr float LIST_SHIFT = 10;
constexpr float PAGE_SHIFT = 25;
constexpr float COLUMN_GAP = 10;
constexpr float ASSISTANT_COLUMN = 290;
constexpr float RIGHT_MARGIN = 20;
constexpr float CLOSE_FROM_RIGHT = 45;
/// From the top of the assistant's column to the middle of its figure.
constexpr float FIGURE_DROP = 60;
/// Where the page and the assistant's place end, from the panel's lower edge.
constexpr float PAGE_BOTTOM = 22;
/// Under the list on a narrow screen: the figure and a bubble of four lines below it.
constexpr float ASSISTANT_ROOM = 260;
/// On a narrow screen the topic list is a whole number of items tall and this share of one more: there the upper or
/// lower half of the next item peeks in, faded, to show that the list goes on.
constexpr float LIST_PEEK = 0.5f;
/// An item beyond the list's edge by less than this counts as whole.
constexpr float WHOLE_ITEM_SLACK = 0.5f;
/// Kept free beside the panel on a screen too small for it.
constexpr float SCREEN_MARGIN = 10;

constexpr float TITLE_MARGINS = 85;
constexpr float CHINESE_TITLE_MARGINS = 100;
/// Values of `HelpTerm::type`.
enum TitleType { TITLE_YELLOW = 1, TITLE_CYAN = 2 };
constexpr Color3 CYAN{0, 255, 255};
constexpr float MARK_X = -30;
constexpr Rect FRAME_INSETS{10, 10, 10, 10};

DataManager& data() {
    return *DataManager::getInstance();
}

void moveRight(Node& node, float points) {
    node.setPositionX(node.position().x + points);
}

void addMark(Button& item, const HelpTerm& topic) {
    Sprite* mark = Sprite::create(letteredImage(topic.task_id > TASK_NONE ? "common/task_label" : "common/note_label"));
    mark->setAnchor({0, 0.5f});
    mark->setPosition({MARK_X, item.contentSize().height / 2});
    item.addChild(mark, 0, DialogHelp::TAG_MARK);
}

void addFrame(Button& item) {
    NineSliceSprite* frame = NineSliceSprite::create("common/item_hover_common.png");
    frame->setCapInsets(FRAME_INSETS);
    frame->setAnchor({});
    frame->setContentSize(item.contentSize());
    item.addChild(frame, -1, DialogHelp::TAG_FRAME);
}

void pointAtNextStep() {
    if (data().playerLevelMode)
        return;
    if (!data().doneTasks.contains(TASK_SELECT_ROBOT))
        BattleUILayer::_instance->highlightRobot();
    else if (!data().doneTasks.contains(TASK_ADD_COMMAND) && AIWindow::_instance->isVisible())
        AIWindow::_instance->highlightAddCommanButton();
}

} // namespace

bool DialogHelp::init() {
    normalSpeed_.emplace();
    loadFrame("scenes/SceneHelp.csb");
    dismissOnBackdrop(*widget("Panel_Background"), [this] { onButtonCloseClick(); });
    widget("Button_Close")->onClick([this] { onButtonCloseClick(); });
    setUpPageButtons();

    listView_ = widget<ListView>("ListView_Terms");
    contentView_ = widget<ScrollView>("ScrollView_Content");
    showScrollBar(listView_);
    showScrollBar(contentView_);
    listView_->onEvent([this](ScrollEvent event) {
        if (event == ScrollEvent::CONTAINER_MOVED)
            fadeCutItems();
    });
    if (data().narrowScreen)
        putAssistantUnderList();
    else
        widen();
    addAssistant();
    fitToScreen();
    addStripe();

    BattleUILayer::_instance->showBlurLayer();
    return true;
}

/// The list does their job, so both stay hidden.
void DialogHelp::setUpPageButtons() {
    bindButton("button_next", textOf(TextId::NEXT), {})->setVisible(false);
    bindButton("button_prev", textOf(TextId::PREV), {})->setVisible(false);
}

/// At the top of its place, talking below its figure.
void DialogHelp::addAssistant() {
    Node* holder = widget("panel_als");
    const Size room = holder->contentSize();
    assistant_ = ALSSprite::create({room.width / 2, room.height - FIGURE_DROP}, ALS_FADE_OUT);
    assistant_->talkDuration = std::numeric_limits<float>::max();
    assistant_->showBackground = false;
    assistant_->bubble = ALSSprite::Bubble::BELOW;
    holder->addChild(assistant_);
}

/// The page takes the whole height of the panel, from the top of the list down.
void DialogHelp::growPage(float x) {
    const float top = contentView_->position().y + contentView_->contentSize().height;
    contentView_->setPosition({x, PAGE_BOTTOM});
    contentView_->setContentSize({contentView_->contentSize().width, top - PAGE_BOTTOM});
}

/// On a narrow screen the assistant moves from under the page to under a shorter list, so that the page can take the
/// panel's whole height.
void DialogHelp::putAssistantUnderList() {
    const float item = requireNode<Button>(listView_, "item")->contentSize().height;
    const float top = listView_->position().y + listView_->contentSize().height;
    const float items = std::floor((top - PAGE_BOTTOM - ASSISTANT_ROOM) / item - LIST_PEEK);
    const float height = (items + LIST_PEEK) * item;
    listView_->setPosition({listView_->position().x, top - height});
    listView_->setContentSize({listView_->contentSize().width, height});
    growPage(contentView_->position().x);
    Node* holder = widget("panel_als");
    holder->setPosition({listView_->position().x, PAGE_BOTTOM});
    holder->setContentSize({listView_->contentSize().width, top - height - PAGE_BOTTOM});
}

/// The assistant moves from under the page to a column beside it, and the page takes the panel's whole height, so that
/// most pages show whole and at rest.
void DialogHelp::widen() {
    const float pageX = contentView_->position().x + PAGE_SHIFT;
    const float columnX = pageX + contentView_->contentSize().width + COLUMN_GAP;
    resizePanel({columnX + ASSISTANT_COLUMN + RIGHT_MARGIN, mainPanel()->contentSize().height});
    centerPanel();

    Node* close = widget("Button_Close");
    close->setPositionX(mainPanel()->contentSize().width - CLOSE_FROM_RIGHT);
    moveRight(*listView_, LIST_SHIFT);
    growPage(pageX);
    Node* holder = widget("panel_als");
    holder->setPosition({columnX, PAGE_BOTTOM});
    holder->setContentSize({ASSISTANT_COLUMN, contentView_->contentSize().height});
}

/// A screen narrower than the panel was drawn for, such as a square one, shows it whole and a little smaller.
void DialogHelp::fitToScreen() {
    const Size size = mainPanel()->contentSize();
    const Size room = visibleSize() - Size{2 * SCREEN_MARGIN, 2 * SCREEN_MARGIN};
    const float scale = std::min({1.0f, room.width / size.width, room.height / size.height});
    if (scale >= 1)
        return;
    mainPanel()->setScale(scale);
    const Size shown{size.width * scale, size.height * scale};
    mainPanel()->setPosition((visibleSize() - shown).center() + shown.at(mainPanel()->anchor()));
}

void DialogHelp::onEnter() {
    fillList();
    openFirstTopic();
    scrollToTopicOnShow();
    fadeCutItems();
    Dialog::onEnter();
}

/// On a wide screen the list is an odd number of items tall, and the topic on show stands in its middle with every item
/// whole. On a narrow one it stands as near the middle as it can with the top item whole, and the peek below; at the
/// end of the list the peek is above.
void DialogHelp::scrollToTopicOnShow() {
    listView_->jumpToItem(currentIndex_);
    const std::vector<Button*> items = listView_->items();
    const float range = listView_->innerSize().height - listView_->contentSize().height;
    if (!data().narrowScreen || currentIndex_ < 0 || range <= 0)
        return;
    const float item = items.front()->contentSize().height;
    const auto shown = static_cast<int>(listView_->contentSize().height / item);
    const int first = std::max(0, currentIndex_ - (shown - 1) / 2);
    const float offset = listView_->innerSize().height - items[first]->boundingBox().maxY();
    listView_->jumpToPercent(100 * std::min(offset, range) / range);
}

/// An item that an edge of the list cuts fades out over the part of it in view and hides its title, so that no letter
/// shows cut off and the sliver of its frame says that the list goes on; a whole item keeps its title and frame clear.
void DialogHelp::fadeCutItems() {
    const float viewTop = listView_->contentSize().height;
    const float containerY = listView_->innerPosition().y;
    float top = 0;
    float bottom = 0;
    for (Button* item : listView_->items()) {
        const Rect box = item->boundingBox();
        const float low = containerY + box.minY();
        const float high = containerY + box.maxY();
        const bool cutAtTop = low < viewTop && high - viewTop > WHOLE_ITEM_SLACK;
        const bool cutAtBottom = high > 0 && -low > WHOLE_ITEM_SLACK;
        if (cutAtTop)
            top = viewTop - low;
        if (cutAtBottom)
            bottom = high;
        if (Label* title = item->titleLabel())
            title->setVisible(!cutAtTop && !cutAtBottom);
    }
    listView_->setEdgeFade(top, bottom);
}

void DialogHelp::fillList() {
    Button* model = requireNode<Button>(listView_, "item");
    setCaption(model, "", FONT_LIST);
    listView_->setItemModel(model);
    listView_->removeAllChildren();

    const std::vector<HelpTerm>& topics = data().helpTerms;
    for (int index = 0; index < std::ssize(topics); ++index) {
        setUpItem(*listView_->pushDefaultItem(), index);
        if (data().hasTaskToDo(topics[index]))
            break;
    }
}

void DialogHelp::setUpItem(Button& item, int index) {
    const HelpTerm& topic = data().helpTerms[index];
    item.setTitleText(topic.title);
    if (topic.type == TITLE_YELLOW)
        item.setTitleColor(colors::YELLOW);
    else if (topic.type == TITLE_CYAN)
        item.setTitleColor(CYAN);
    const float margins = LangManager::getInstance()->isChinese() ? CHINESE_TITLE_MARGINS : TITLE_MARGINS;
    item.titleLabel()->setTextArea({item.contentSize().width - margins, 0});
    item.titleLabel()->setAlignment(TextAlign::LEFT);

    item.onClick([this, index] { onTermClick(index); });
    if (!data().isHelpItemDone(index))
        addMark(item, topic);
}

int DialogHelp::firstTopic() {
    const std::vector<HelpTerm>& topics = data().helpTerms;
    // The list ends at a task that is still to do, so only its last topic can hold one.
    const auto task = std::ranges::find_if(topics, [](const HelpTerm& topic) { return data().hasTaskToDo(topic); });
    if (task != topics.end())
        return static_cast<int>(task - topics.begin());
    if (topics.empty())
        return -1;
    const int last = static_cast<int>(std::ssize(topics)) - 1;
    const int stored = std::clamp(data().helpIndex, 0, last);
    // A topic that was never read was never opened: with no page of the player's own to go back to, the newest
    // topic is the nearest to the level at hand.
    return data().isHelpItemRead(stored) ? stored : last;
}

void DialogHelp::openFirstTopic() {
    const int first = firstTopic();
    if (first < 0)
        return;
    if (const HelpTerm& topic = data().helpTerms[first]; data().hasTaskToDo(topic))
        data().helpTaskShown = topic.task_id;
    setIndex(first);
}

void DialogHelp::onTermClick(int index) {
    playSound(SOUND_UI_MESSAGE_4);
    setIndex(index);
}

void DialogHelp::setIndex(int index) {
    if (index == currentIndex_ || !listView_->item(index))
        return;
    currentIndex_ = index;
    data().setHelpIndex(index);
    data().setHelpItemRead(index);
    markItemOnShow();

    const HelpTerm& topic = data().helpTerms[index];
    present(topic);
    showHelpPage(*contentView_, topic);
}

void DialogHelp::markItemOnShow() {
    for (Button* item : listView_->items())
        item->removeChildByTag(TAG_FRAME);
    Button& item = *listView_->item(currentIndex_);
    if (data().isHelpItemDone(currentIndex_))
        item.removeChildByTag(TAG_MARK);
    addFrame(item);
}

void DialogHelp::present(const HelpTerm& topic) {
    if (topic.emoji > 0) {
        assistant_->pendingFaceId = topic.emoji;
        assistant_->setState(ALS_SHOW_FACE);
        assistant_->say(topic.say);
    } else {
        assistant_->pendingDialogueId =
            sharedRandom().between(LangManager::FIRST_HELP_LINE, LangManager::LAST_HELP_LINE);
        assistant_->setState(ALS_TALK);
    }
}

void DialogHelp::onButtonCloseClick() {
    close([this] {
        refreshHelpHighlight();
        pointAtNextStep();
        normalSpeed_.reset();
    });
    BattleUILayer::_instance->hideBlurLayer();
}

void DialogHelp::refreshHelpHighlight() const {
    bool anyUnread = false;
    bool anyUnreadTask = false;
    for (int index = 0; index < listView_->itemCount(); ++index) {
        if (!data().isHelpItemRead(index)) {
            anyUnread = true;
            anyUnreadTask |= data().helpTerms[index].task_id > TASK_NONE;
        }
    }
    if (anyUnread)
        BattleUILayer::_instance->highlightHelp(!anyUnreadTask);
    else
        BattleUILayer::_instance->removeHelpHighlight();
}

} // namespace vq
