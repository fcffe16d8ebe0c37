/*
 * Edits a string at its end from keyboard callbacks: typed characters are appended, and Backspace
 * removes the last one. Focus decides whether such input counts, shows the blinking caret, and is
 * reported to the listener as edits are. The placeholder and the caret are brought in line with
 * the label just before drawing, so the editing methods need not update them.
 */
#include "engine/widget/TextField.h"

#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace engine {

namespace {
constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 0.5f;
constexpr std::uint8_t PLACEHOLDER_OPACITY = 100;
} // namespace

TextField::TextField() : placeholder_(Label::create()), caret_(ColorLayer::create({})) {
    setTouchEnabled(true);
    placeholder_->setAnchor({});
    placeholder_->setOpacity(PLACEHOLDER_OPACITY);
    addInnerChild(placeholder_, -1);
    addInnerChild(caret_, -1);
    caret_->setVisible(false);

    listeners().keys.typed = [this](std::string_view typed) { insert(typed); };
    listeners().keys.pressed = [this](Key key) { onKey(key); };
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_->setText(text);
}

void TextField::setFocused(bool focused) {
    // A repeated call neither restarts the blinking nor reports the same change twice.
    if (focused == focused_)
        return;
    focused_ = focused;
    input().setTyping(*this, focused);
    caret_->stopAllActions();
    caret_->setVisible(focused);
    if (focused) {
        caret_->runAction(act::blink(BLINK_SECONDS));
    }
    send(focused ? TextFieldEvent::ATTACHED : TextFieldEvent::DETACHED);
}

void TextField::visit(Renderer& renderer, const Transform& parentToWorld) {
    placeDecorations();
    Text::visit(renderer, parentToWorld);
}

bool TextField::onTouchBegan(const Touch& touch) {
    const bool taken = Text::onTouchBegan(touch);
    // A touch that the field does not take ends its focus, while gaining focus waits for the
    // click.
    if (!taken)
        setFocused(false);
    return taken;
}

void TextField::insert(std::string_view typed) {
    if (!focused_)
        return;
    std::u32string characters = decodeUtf8(text());
    // Control characters below the space are dropped, and so is what exceeds the limit: with 255
    // of 256 characters present, typing "ab" adds only the "a". Text that is already too long is
    // not shortened.
    for (const char32_t character : decodeUtf8(typed))
        if (character >= ' ' && std::ssize(characters) < maxLength_)
            characters += character;
    setText(encodeUtf8(characters));
    // Sent even when nothing was added. The listener may call setText, which sends no event
    // itself.
    send(TextFieldEvent::INSERTED);
}

void TextField::onKey(Key key) {
    if (key == Key::ENTER) {
        setFocused(false);
    } else if (key == Key::BACKSPACE && focused_ && !text().empty()) {
        std::u32string characters = decodeUtf8(text());
        // Removes one code point, so a letter followed by a separate combining mark loses the mark
        // first.
        characters.pop_back();
        setText(encodeUtf8(characters));
        send(TextFieldEvent::DELETED);
    }
}

void TextField::send(TextFieldEvent event) {
    if (listener_)
        listener_(event);
}

void TextField::placeDecorations() {
    const TextArea& area = label()->textArea();
    // It stays while the field waits for its first character, with the caret before it, so that an empty field that
    // has the keyboard still says what it is for.
    placeholder_->setVisible(text().empty());
    placeholder_->setStyle(label()->style());
    placeholder_->setTextArea(area.size);
    placeholder_->setAlignment(area.align);
    placeholder_->setVerticalAlignment(area.verticalAlign);

    caret_->setColor(label()->textColor().rgb());
    caret_->setContentSize({CARET_WIDTH, fontSize() * 1.15f});
    caret_->setPosition(label()->endOfText() + Vec2{CARET_WIDTH / 2, 0});
}

} // namespace engine
