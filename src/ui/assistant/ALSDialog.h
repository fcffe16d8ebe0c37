#pragma once

#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class Panel;
class Text;
} // namespace engine

namespace vq {

/// The assistant's speech bubble: a box that fits its text, centred on the node's position.
class ALSDialog : public engine::Node {
public:
    static constexpr float MARGIN_WIDTH = 15;
    static constexpr float MARGIN_HEIGHT = 10;
    /// Longer lines wrap, and the box narrows to the lines.
    static constexpr float TEXT_WIDTH = 256;

    static ALSDialog* create() { return engine::make<ALSDialog>(); }
    bool init();

    [[nodiscard]] const std::string& content() const;
    void setContent(std::string_view text);

    /// Fades the box and the text; the bar on the left edge keeps its own alpha.
    void setOpacity(std::uint8_t opacity) override;

private:
    void setBoxSize(engine::Size box);

    engine::Panel* panel_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::DrawNode* frameNode_ = nullptr;
};

} // namespace vq
