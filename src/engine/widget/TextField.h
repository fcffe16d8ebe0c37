#pragma once

#include "engine/widget/Text.h"

namespace engine {

enum class TextFieldEvent { ATTACHED = 0, DETACHED = 1, INSERTED = 2, DELETED = 3 };

/// One line of text that the player types. A tap gives it the keyboard; Enter, or a tap elsewhere, takes it away.
class TextField : public Text {
public:
    static TextField* create() { return make<TextField>(); }
    TextField();

    /// Shown dimly while there is no text.
    void setPlaceholder(std::string_view text);
    /// In characters.
    void setMaxLength(int length) { maxLength_ = length; }

    void setFocused(bool focused);
    void onEvent(std::function<void(TextFieldEvent)> listener) { listener_ = std::move(listener); }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onClicked() override { setFocused(true); }

private:
    void insert(std::string_view typed);
    void onKey(Key key);
    void send(TextFieldEvent event);
    void placeDecorations();

    Label* placeholder_;
    Node* caret_;
    std::function<void(TextFieldEvent)> listener_;
    int maxLength_ = 256;
    bool focused_ = false;
};

} // namespace engine
