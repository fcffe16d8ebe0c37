#pragma once

#include "engine/widget/Button.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine

namespace vq {

struct LevelDataConfig;

/// One tile of the player-level browser: a level's name, icon, author and rating, and a mark while its files are
/// missing or outdated. A disabled tile shows the name only.
class PlayerLevelButton : public engine::Button {
public:
    /// As many as the tile has room for.
    static constexpr int MAX_STARS = 6;
    static constexpr engine::Color3 VERSION_MARK_NOT_DOWNLOADED{255, 88, 92};
    static constexpr engine::Color3 VERSION_MARK_UPDATE{255, 184, 30};

    /// No pictures and no level: for layout files and clones.
    static PlayerLevelButton* create() { return engine::make<PlayerLevelButton>(); }
    /// The level is read only during the call. One that is installed is described by its own files.
    static PlayerLevelButton* create(const LevelDataConfig& level, bool enabled) {
        return engine::make<PlayerLevelButton>(level, enabled);
    }
    bool init() { return true; }
    bool init(const LevelDataConfig& level, bool enabled);

    std::string levelKey;

    /// Shows the level as just installed: from its own files, current, and not yet beaten.
    void updateUIForLevelUpdate();

    [[nodiscard]] const engine::Text* nameText() const { return nameText_; }
    [[nodiscard]] const engine::Text* authorText() const { return authorText_; }
    [[nodiscard]] const engine::Sprite* iconSprite() const { return iconSprite_; }
    [[nodiscard]] const engine::Sprite* versionMarkSprite() const { return versionMarkSprite_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& ratingIcons() const { return ratingIcons_; }

protected:
    void showLook(engine::ButtonVisualState look) override;
    [[nodiscard]] engine::Button* createCloneInstance() const override { return create(); }

private:
    engine::Text* addText(float fontSize);
    engine::Sprite* addPicture(std::string_view file, engine::Vec2 position);
    void showName(std::string_view name);
    void showIcon();
    void showAuthor(std::string_view author);
    void showRating(int rating, bool joystick);
    void showVersionMark(const LevelDataConfig& level);
    void applyInk();
    void playPress();

    engine::Text* nameText_ = nullptr;
    engine::Text* authorText_ = nullptr;
    engine::Sprite* iconSprite_ = nullptr;
    engine::Sprite* versionMarkSprite_ = nullptr;
    engine::Sprite* glowSprite_ = nullptr;
    std::vector<engine::Sprite*> ratingIcons_;
    bool isCompleted_ = false;
};

} // namespace vq
