#pragma once

#include "editor/window/AIWindow.h"
#include "editor/window/LineList.h"
#include "support/Driver.h"

namespace vq::test {

/// Works the program editor of the battle on show, as a player would: by touch alone. Lines are numbered from 1, and
/// are scrolled into reach as needed. Each step returns once the window has come to rest, and throws if it does not.
class EditorDriver {
public:
    explicit EditorDriver(Driver& game) : game_(game) {}

    /// Taps the robot, which must be on the screen and not under the window.
    void open(const BaseRobot& robot);
    void close() { tap("editor_close"); }

    /// Types a whole document into a window that shows one empty line.
    void enterProgram(std::string_view text);
    void addLine();
    /// At the end of its section, through the palette and the dialogs.
    void addChip(int number, const ChipInfo& chip);
    void indentLine(int number, int indent) { moveLine(number, number, indent); }
    /// Both rows must fit on the screen.
    void moveLine(int number, int toNumber, int indent);

    void tap(std::string_view name);
    void tap(const engine::Node& node);
    /// Picks a chip or a line up, carries it to a world point and holds it there.
    void carry(const engine::Node& widget, engine::Vec2 point);
    void drop();
    void drag(const engine::Node& widget, engine::Vec2 point);
    void scrollTo(int number);
    /// Drags the list sideways until the node is in view.
    void panTo(const engine::Node& node);
    void waitForRest();

    [[nodiscard]] AIWindow& window() const;
    [[nodiscard]] LineList& list() const { return window().lineList(); }
    [[nodiscard]] DraggableLine& line(int number) const;
    /// The middle of an indent's column in a row, in the world.
    [[nodiscard]] engine::Vec2 pointAt(int number, int indent = 0) const;
    /// The program on show.
    [[nodiscard]] std::string text() const { return list().program().text(); }

private:
    Driver& game_;
};

} // namespace vq::test
