#pragma once

#include "engine/widget/Widget.h"

#include <string>

namespace engine {
class Text;
}

namespace vq {

class LineList;
class PCButton;
class RobotBadge;
class TagBar;

/// All that the program window shows, and its layout: the title bar with the robot's badge and the tags, the line list,
/// the level's hint, a notice over the lines and the toolbar. It hides what the map bans. The window gives the controls
/// their meaning.
class WindowFrame : public engine::Node {
public:
    static constexpr float TOOLBAR_HEIGHT = 70;
    static constexpr float TITLEBAR_HEIGHT = 54;
    static constexpr float LINE_CONTAINER_MARGIN = 10;

    bool init();

    /// Shows or hides the controls that change the program or the width. `layOut` must follow.
    void setEditing(bool editing, bool wide);
    void layOut(engine::Size size);
    /// Offers to narrow the window, or to widen it.
    void setWide(bool wide);
    /// From the window's lower edge to the toolbar's upper one; 0 when the toolbar shows no button.
    [[nodiscard]] float toolbarHeight() const;
    /// The height of the hint's upper edge in the window; that of the toolbar's while the hint is hidden.
    [[nodiscard]] float hintTop() const;
    /// The hint gives way to a longer program, and returns only when `mayReturn`. It shows only where it fits whole
    /// below the lines that it stays for.
    void updateHint(bool mayReturn);
    /// In the middle of the line area; empty hides it.
    void showNotice(std::string_view text);

    LineList* list = nullptr;
    TagBar* tags = nullptr;
    RobotBadge* badge = nullptr;
    engine::Widget* undoButton = nullptr;
    engine::Widget* redoButton = nullptr;
    engine::Widget* copyButton = nullptr;
    engine::Widget* pasteButton = nullptr;
    engine::Widget* clearButton = nullptr;
    engine::Widget* closeButton = nullptr;
    engine::Widget* expandButton = nullptr;
    engine::Widget* collapseButton = nullptr;

private:
    void addBackground();
    void addHint();
    PCButton* addIconButton(const std::string& icon, std::string tooltip = {});
    PCButton* addEdgeButton(const std::string& icon);
    /// False when no button is on show.
    bool layOutToolbar(float width);
    /// `bottom` is that of the line area.
    void layOutHint(engine::Size size, float bottom);

    engine::Node* background_ = nullptr;
    engine::Node* toolbarBackground_ = nullptr;
    engine::Text* hintText_ = nullptr;
    /// The level's hint as written; the text on show may be cut where it does not fit.
    std::string hint_;
    bool hintWanted_ = true;
    bool hintFits_ = true;
    engine::Text* notice_ = nullptr;
};

} // namespace vq
