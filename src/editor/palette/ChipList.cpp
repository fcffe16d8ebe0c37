#include "editor/palette/ChipList.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "editor/EditorHost.h"
#include "editor/lines/DraggableButton.h"
#include "editor/lines/DraggableLine.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/window/AIWindow.h"
#include "editor/window/LineList.h"
#include "editor/window/WindowFrame.h"
#include "effects/GuideArrow.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"
#include "ui/Placement.h"
#include "ui/dialogs/ListItems.h"

using namespace engine;

namespace vq {
namespace {

// Across an item, in points.
constexpr float ICON_X = 12.5f;
constexpr float TITLE_X = 50;
constexpr float MIN_TITLE_WIDTH = 160;
constexpr float END_MARGIN = 20;
constexpr float BADGE_ROOM = 80;

constexpr float ICON_SCALE = 0.78125f;
constexpr float ARROW_GAP = 5;
/// Between the panel and the program window's toolbar.
constexpr float TOOLBAR_GAP = 4;
/// Between the panel and the end of the line that it is about.
constexpr float LINE_GAP = 12;
constexpr float ARROW_HEIGHT_BESIDE = 0.75f;
constexpr int TAG_BADGE = 123;
constexpr Vec2 LEFT_MIDDLE{0, 0.5f};

bool isNew(const ChipInfo& entry) {
    const DataManager& data = *DataManager::getInstance();
    return entry.isCondition() ? data.isNew(ConditionId{entry.id}) : data.isNew(CommandId{entry.id});
}

} // namespace

ChipList::ChipList() = default;
ChipList::~ChipList() = default;

bool ChipList::init(const LineOpEvent& lineOp, DraggableButton* newChip, std::vector<int> chipIds) {
    lineOp_ = lineOp;
    newChip_ = newChip;
    chipIds_ = std::move(chipIds);
    std::erase_if(chipIds_, [&](int id) { return !DataManager::getInstance()->findChip(lineOp.kind, id); });

    loadFrame("scenes/SceneChipList.csb");
    dismissOnBackdrop(*widget("Panel_Background"), [this] { onCancelClick(); });
    listView_ = widget<ListView>("ListView_Chips");
    listView_->setScrollBarEnabled(false);
    addItems();
    addStripe(STRIPE_MARGIN);
    return true;
}

Button* ChipList::itemFor(int chipId) const {
    const auto found = std::ranges::find(chipIds_, chipId);
    return found == chipIds_.end() ? nullptr : listView_->item(static_cast<int>(found - chipIds_.begin()));
}

float ChipList::getTargetHeight() const {
    return placement().size.height;
}

Rect ChipList::room(bool overTheHint) const {
    // The program window's line area: clear of the toolbar, whose buttons stay in sight, of the hint, which tells what
    // to write, unless there is too little room beside it, and of the title bar with the program tabs.
    const AIWindow* window = AIWindow::_instance;
    if (!window)
        return {0, OFFSET_HEIGHT, visibleSize().width, visibleSize().height - OFFSET_HEIGHT};
    const Vec2 lowerLeft = window->toWorld({});
    const Size size = window->contentSize();
    const Vec2 upperRight = window->toWorld({size.width, size.height - WindowFrame::TITLEBAR_HEIGHT});
    const float bottom =
        std::max({OFFSET_HEIGHT, window->toolbarTop(), overTheHint ? 0.0f : window->hintTop()}) + TOOLBAR_GAP;
    return {lowerLeft.x, bottom, upperRight.x - lowerLeft.x, std::max(0.0f, upperRight.y - bottom)};
}

Rect ChipList::placement() const {
    const Size chip = newChip_ ? newChip_->contentSize() : Size{};
    const Rect chipRect{lineOp_.position - Vec2{chip.width, chip.height} / 2, chip};
    const Size wanted{mainPanel()->contentSize().width, listHeight()};
    const auto besideOf = [&](const Rect& subject, bool overTheHint = false) {
        return placeBeside(room(overTheHint), subject, wanted,
                           {.reach = subject.size.width / 2 + LINE_GAP, .rise = OFFSET_HEIGHT});
    };
    // Beside, below or above the whole line that the chip goes on, as far as it shows, so that the player still sees
    // what the chip is added to; the hint too may be covered where that leaves room for too few items. Only without
    // its line, beside the chip.
    const int fewest = std::min(FEWEST_ITEMS, static_cast<int>(chipIds_.size()));
    std::vector<Rect> places;
    if (const auto* line = newChip_ ? dynamic_cast<const DraggableLine*>(newChip_->parent()) : nullptr) {
        const Rect room = this->room();
        const Vec2 lowerLeft = line->toWorld({});
        const Vec2 upperRight = line->toWorld({line->lineWidth(), DraggableLine::LINE_HEIGHT});
        const float left = std::max(lowerLeft.x, room.minX());
        const float right = std::min(upperRight.x, room.maxX());
        const Rect row{left, lowerLeft.y, std::max(right - left, chip.width), upperRight.y - lowerLeft.y};
        places.push_back(besideOf(row));
        places.push_back(besideOf(row, true));
    } else {
        places.push_back(besideOf(chipRect));
        places.push_back(besideOf(chipRect, true));
    }
    const auto enough =
        std::ranges::find_if(places, [&](const Rect& place) { return itemsIn(place.size.height) >= fewest; });
    Rect place = enough != places.end()
                     ? *enough
                     : *std::ranges::max_element(places, {}, [](const Rect& p) { return p.size.height; });
    // A list too long for its room shows whole items only, so that none is taken for another.
    if (place.size.height < listHeight()) {
        const float height =
            static_cast<float>(std::max(1, itemsIn(place.size.height))) * itemHeight_ + 2 * LIST_MARGIN;
        place = {place.minX(), place.maxY() - height, place.size.width, height};
    }
    return place;
}

int ChipList::itemsIn(float height) const {
    return itemHeight_ > 0 ? static_cast<int>(std::floor((height - 2 * LIST_MARGIN) / itemHeight_)) : 0;
}

void ChipList::removeSelf() {
    removeFromParent();
    if (AIWindow::_instance)
        AIWindow::_instance->finishedAnimation();
}

void ChipList::removeTutorialArrow() {
    if (tutorialArrow_)
        std::exchange(tutorialArrow_, nullptr)->removeFromParent();
}

void ChipList::onEnter() {
    normalSpeed_.emplace();
    if (!chipIds_.empty())
        open();
}

void ChipList::onExit() {
    Dialog::onExit();
    normalSpeed_.reset();
}

void ChipList::addItems() {
    auto* first = requireNode<Button>(listView_, "item");
    setCaption(first, {}, FONT_LIST);
    first->setVisible(!chipIds_.empty());
    listView_->setItemModel(first);
    itemHeight_ = first->contentSize().height;

    Button* item = nullptr;
    for (const int id : chipIds_) {
        item = item ? listView_->pushDefaultItem() : first;
        fillItem(item, *DataManager::getInstance()->findChip(lineOp_.kind, id));
    }
    if (item) {
        dressAsLastItem(item);
        fitItems();
    }
}

void ChipList::fillItem(Button* item, const ChipInfo& entry) {
    item->setTitleText(textOf(entry.nameId));
    item->onClick([this, entry] { onItemClick(entry); });

    if (isNew(entry))
        item->addChild(Sprite::create(letteredImage("common/new_label")), 0, TAG_BADGE);
    Sprite* icon = Sprite::create(DataManager::getListItemIconPath(entry, true));
    icon->setAnchor(LEFT_MIDDLE);
    icon->setPosition({ICON_X, itemHeight_ / 2});
    icon->setScale(ICON_SCALE);
    item->addChild(icon);
}

void ChipList::fitItems() {
    float titleWidth = MIN_TITLE_WIDTH;
    float endRoom = END_MARGIN;
    for (const Button* item : listView_->items()) {
        titleWidth = std::max(titleWidth, item->titleLabel()->contentSize().width);
        if (item->childByTag(TAG_BADGE))
            endRoom = BADGE_ROOM;
    }
    const float width = TITLE_X + titleWidth + endRoom;
    resizePanel({width + 2 * LIST_MARGIN, listHeight()});

    for (Button* item : listView_->items()) {
        item->setPlacement({});
        item->setContentSize({width, itemHeight_});
        item->titleLabel()->setAnchor(LEFT_MIDDLE);
        item->titleLabel()->setPosition({TITLE_X, itemHeight_ / 2});
        if (Node* badge = item->childByTag(TAG_BADGE))
            badge->setPosition({width - BADGE_ROOM / 2, itemHeight_ / 2});
    }
}

float ChipList::listHeight() const {
    return static_cast<float>(chipIds_.size()) * itemHeight_ + 2 * LIST_MARGIN;
}

void ChipList::open() {
    // Beside the chip and a little higher, or else below or above it, and wholly inside the program window.
    const Rect place = placement();
    const float width = place.size.width;
    const float height = place.size.height;
    if (height < listHeight())
        showScrollBar(listView_);
    mainPanel()->setPosition({place.minX(), place.maxY()});

    const auto unfold = [=, this](float progress) {
        setOpacity(toChannel(255 * progress));
        resizePanel({width, std::lerp(2 * LIST_MARGIN, height, progress)});
    };
    unfold(0);
    runAction(act::sequence({act::tween(FADE_SECONDS, unfold), act::call([this] { showTutorialArrow(); })}));
}

void ChipList::showTutorialArrow() {
    if (!editorHost::isTaskOpen(TASK_ADD_COMMAND))
        return;
    // Below the list when there is room for it above the hint and the toolbar, else beside it, on the side away from
    // the chip, and high enough to keep clear of the handle halfway down the window's edge.
    const Rect panel = mainPanel()->boundingBox();
    const float besideY = panel.minY() + panel.size.height * ARROW_HEIGHT_BESIDE;
    const float reach = guideArrowReach() + ARROW_GAP;
    const bool roomOnTheRight = panel.maxX() + reach <= visibleSize().width;
    const bool roomOnTheLeft = panel.minX() >= reach;
    const bool chipOnTheLeft = lineOp_.position.x < panel.minX();
    if (panel.minY() - room().minY() >= reach)
        tutorialArrow_ = createGuideArrow({panel.center().x, panel.minY() - ARROW_GAP}, Pointing::UP);
    else if (chipOnTheLeft ? roomOnTheRight : !roomOnTheLeft)
        tutorialArrow_ = createGuideArrow({panel.maxX() + ARROW_GAP, besideY}, Pointing::LEFT);
    else
        tutorialArrow_ = createGuideArrow({panel.minX() - ARROW_GAP, besideY}, Pointing::RIGHT);
    addChild(tutorialArrow_);
}

void ChipList::onItemClick(const ChipInfo& entry) {
    if (std::exchange(isClosing_, true))
        return;
    playSound(SOUND_BUTTON_1);
    removeTutorialArrow();
    newChip_->setChipInfo(entry);
    AIWindow::_instance->lineList().reveal(*newChip_);

    if (entry.paramType != ChipParamType::PARAM_NONE) {
        DialogChipSettings::_instance->setTarget(newChip_, true);
        // First, because the parameter editor opens only from a ready window.
        removeSelf();
        EVENT_SHOW_CHIP_SETTINGS_DIALOG.send();
        return;
    }
    editorHost::recordTask(TASK_PLACE_CONDITION);
    if (entry.is(ConditionId::IS_ALERT))
        editorHost::recordTask(TASK_IS_ALERT);
    AIWindow::_instance->addUndoRecord();
    fadeAway();
}

void ChipList::onCancelClick() {
    if (std::exchange(isClosing_, true))
        return;
    playSound(SOUND_BUTTON_3);
    removeTutorialArrow();
    if (editorHost::isTaskOpen(TASK_ADD_COMMAND))
        editorHost::updateHelpLabel();
    EVENT_AIEDITOR_CHIP_MOVED.send(newChip_);
    fadeAway();
}

void ChipList::fadeAway() {
    stopAllActions();
    runAction(act::sequence({act::fadeOut(FADE_SECONDS), act::call([this] { removeSelf(); })}));
}

} // namespace vq
