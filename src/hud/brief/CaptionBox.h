#pragma once

#include "engine/widget/Panel.h"

namespace vq {

class ALSSprite;

/// The box in which the assistant speaks a brief's captions. It is anchored at its centre and hidden at first.
class CaptionBox : public engine::Panel {
public:
    static constexpr float TEXT_WIDTH = 480;
    static constexpr float DIALOG_WIDTH = 662;
    static constexpr float DIALOG_HEIGHT = 142;

    static CaptionBox* create() { return engine::make<CaptionBox>(); }
    bool init();

    /// Fades the caption, which is rich-text markup, in over the one before.
    void say(std::string_view markup, int faceId);
    void hide();
    [[nodiscard]] bool isShown() const { return caption_ != nullptr; }

private:
    void addCaption(std::string_view markup);
    void dropCaption();

    ALSSprite* assistant_ = nullptr;
    engine::Node* indicator_ = nullptr;
    engine::Node* caption_ = nullptr; ///< Null while the box is hidden.
};

} // namespace vq
