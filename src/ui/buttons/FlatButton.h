#pragma once

#include "engine/widget/Button.h"
#include "ui/buttons/FlatButtonData.h"

namespace vq {

/// One item of a `FlatButtonBox`, anchored at its top left corner. An item with an icon widens when it is selected, to
/// show its caption; the box steps that animation.
class FlatButton : public engine::Button {
public:
    static constexpr engine::Color3 COLOR_LABEL{20, 66, 90};
    /// How long widening, and an edit button's slide, take.
    static constexpr float SLIDE_SECONDS = 0.1f;

    static FlatButton* create(const FlatButtonData& data, engine::Size itemSize) {
        return engine::make<FlatButton>(data, itemSize);
    }
    bool init(const FlatButtonData& data, engine::Size itemSize);

    int id = 0;
    FlatButtonStyle colourStyle = FLAT_BLUE;
    bool selected = false;
    /// Whether the item has reached its selected width: this tells a repeated press from a new choice.
    bool expandFinished = false;

    void setIsSelected(bool isSelected);
    /// Its width while selected.
    [[nodiscard]] float expandedWidth() const { return expandedWidth_; }
    /// None of these three changes the selected width.
    void clearDataLabel();
    void setTextSize(int size);
    void setTextFont(std::string_view font);

    void update(float dt) override;
    /// Takes a press anywhere it would lie when selected, so that a press where it showed its caption a moment ago
    /// still reaches it once it has narrowed.
    [[nodiscard]] bool hitTest(engine::Vec2 point) const override;

protected:
    void onSizeChanged() override;

private:
    void addLabels(const FlatButtonData& data);
    engine::Label* addLabel(std::string_view text, engine::Vec2 anchor, engine::Vec2 place);
    [[nodiscard]] std::vector<engine::Label*> labels() const;
    [[nodiscard]] float measureExpandedWidth() const;
    void showLabels(bool shown, bool fade);

    engine::Size itemSize_;
    float expandedWidth_ = 0;
    bool hasIcon_ = false;
    bool labelsShown_ = false;
    engine::Label* caption_ = nullptr;
    engine::Label* dataLabel_ = nullptr;
    engine::NineSliceSprite* selectionFrame_ = nullptr;
};

} // namespace vq
