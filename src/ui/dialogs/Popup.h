#pragma once

#include "engine/widget/Panel.h"
#include "ui/dialogs/Modal.h"

namespace vq {

/// A small panel ("Panel_Container") that the opener places, over a clear backdrop ("Panel_Background") on which a tap
/// closes it without a result.
class Popup : public engine::Panel, public Modal {
public:
    Popup() : Modal(this) {}

    /// Lets a listener tell whose popup spoke. The popup never reads it.
    const void* userContext = nullptr;

    void setDialogPosition(engine::Vec2 position) { container_->setPosition(position); }

    /// As a tap on the backdrop.
    void onBackKey() override { close(); }

protected:
    void loadFrame(std::string_view layoutFile, const void* context);
    /// Plays the closing sound, lets `report` send the result (if any), and removes the popup.
    void close(const std::function<void()>& report = {});

    [[nodiscard]] engine::Panel* container() const { return container_; }

private:
    engine::Panel* container_ = nullptr;
};

} // namespace vq
