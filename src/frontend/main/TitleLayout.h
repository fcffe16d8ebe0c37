#pragma once

#include "engine/widget/Panel.h"

namespace engine {
class Button;
}

namespace vq {

/// The title screen's art and its column of buttons. What they do is left to its owner.
class TitleLayout : public engine::Panel {
public:
    struct Handlers {
        std::function<void()> exit;
        std::function<void()> options;
        std::function<void()> playerLevels;
        std::function<void()> maker;
        std::function<void()> solutions;
    };

    static TitleLayout* create(const Handlers& handlers) { return engine::make<TitleLayout>(handlers); }
    bool init(const Handlers& handlers);

    /// Where the assistant stands on the title, and on the level map.
    [[nodiscard]] engine::Vec2 titleHome();
    [[nodiscard]] engine::Vec2 mapHome();

private:
    void addArt();
    void addRobot(std::string_view holder, std::string_view skeleton, std::string_view animation, bool facesRight);
    void addButtons(const Handlers& handlers);
    engine::Button* addButton(std::string_view name, std::string_view normal, std::string_view pressed, float y,
                              std::function<void()> onClick);
    void setUpFootnotes();
};

} // namespace vq
