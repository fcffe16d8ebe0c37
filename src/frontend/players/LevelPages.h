#pragma once

#include "engine/scene/Scene.h"
#include "frontend/menu/LevelScrollView.h"

#include <functional>

namespace engine {
class Button;
class DrawNode;
} // namespace engine

namespace vq {

class LevelListing;
class PlayerLevelButton;

/// The browser's tiles, on pages of two rows of five, with the arrows and dots that go with them. A swipe, an arrow or
/// a notch of the wheel turns one page, and the page on show is kept in the settings.
class LevelPages : public engine::Layer {
public:
    using LevelHandler = std::function<void(const std::string& key)>;

    /// The listing, which must not be empty, is read only during the call.
    static LevelPages* create(const LevelListing& listing, const LevelHandler& onLevelClick) {
        return engine::make<LevelPages>(listing, onLevelClick);
    }
    bool init(const LevelListing& listing, const LevelHandler& onLevelClick);

    [[nodiscard]] int pageCount() const { return pageCount_; }
    [[nodiscard]] int currentPage() const { return currentPage_; }
    /// Null for an unknown key.
    [[nodiscard]] PlayerLevelButton* button(std::string_view key) const;

    /// Ignores a page that does not exist.
    void scrollToPage(int page);
    void update(float dt) override;

private:
    void addScrollView();
    void addButtons(const LevelListing& listing, const LevelHandler& onLevelClick);
    engine::Button* addArrow(int direction);
    void addDots();

    void onTouchEnded(const engine::Touch& touch);
    void onWheel(float notches);
    void settle();
    [[nodiscard]] float pageWidth() const { return scrollView_->contentSize().width; }
    [[nodiscard]] float currentPercent() const;

    LevelScrollView* scrollView_ = nullptr;
    std::vector<PlayerLevelButton*> buttons_;
    engine::Button* leftArrow_ = nullptr;
    engine::Button* rightArrow_ = nullptr;
    engine::DrawNode* pageDots_ = nullptr;
    engine::DrawNode* pageIndicator_ = nullptr;
    int pageCount_ = 0;
    int currentPage_ = 0;
    float wheelTravel_ = 0; ///< A touchpad turns the wheel by parts of a notch.
};

} // namespace vq
