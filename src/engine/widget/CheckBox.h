#pragma once

#include "engine/widget/Widget.h"

namespace engine {

class Sprite;

/// Shows one of two pictures, and changes between them when tapped.
class CheckBox : public Widget {
public:
    static CheckBox* create() { return make<CheckBox>(); }
    CheckBox();

    void loadTextures(std::string_view off, std::string_view on);
    [[nodiscard]] bool isSelected() const { return selected_; }
    void setSelected(bool selected);

protected:
    void onClicked() override { setSelected(!selected_); }
    [[nodiscard]] Size naturalSize() const override;
    void onSizeChanged() override;

private:
    Sprite* off_;
    Sprite* on_;
    bool selected_ = false;
};

} // namespace engine
