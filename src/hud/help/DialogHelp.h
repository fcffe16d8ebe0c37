#pragma once

#include "editor/NormalSpeed.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class ListView;
}

namespace vq {

class ALSSprite;
struct HelpTerm;

/// The help browser, over the HUD's blur layer. It lists the level's topics up to the first whose task is still to do,
/// shows one at a time and records what was read. Closing it points the player at the tutorial's next step.
class DialogHelp : public Dialog {
public:
    /// The tags of a list item's children: the label of a topic not yet done, and the frame of the one on show.
    enum { TAG_MARK = 321, TAG_FRAME = 123 };

    static DialogHelp* create() { return engine::make<DialogHelp>(); }
    bool init();

    /// The topic that the dialog opens on: the task still to do that ends its list, or else the one read last; -1
    /// while there is none.
    [[nodiscard]] static int firstTopic();

    /// Shows a listed topic; any other index is ignored.
    void setIndex(int index);
    /// -1 while there is no topic.
    [[nodiscard]] int currentIndex() const { return currentIndex_; }

    void onBackKey() override { onButtonCloseClick(); }

protected:
    void onEnter() override;

private:
    void setUpPageButtons();
    void addAssistant();
    void growPage(float x);
    void putAssistantUnderList();
    void widen();
    void fitToScreen();

    void fillList();
    void scrollToTopicOnShow();
    void fadeCutItems();
    void setUpItem(engine::Button& item, int index);
    void openFirstTopic();
    void onTermClick(int index);
    void markItemOnShow();
    void present(const HelpTerm& topic);

    void onButtonCloseClick();
    void refreshHelpHighlight() const;

    engine::ListView* listView_ = nullptr;
    engine::ScrollView* contentView_ = nullptr;
    ALSSprite* assistant_ = nullptr;
    std::optional<NormalSpeed> normalSpeed_;
    int currentIndex_ = -1;
};

} // namespace vq
