#pragma once

#include "engine/base/Event.h"
#include "ui/dialogs/Popup.h"

namespace vq {

/// A pad of the numbers 1 to 9; a tap on one reports it and closes the pad.
class DialogSingleNumber : public Popup {
public:
    static DialogSingleNumber* create(const void* userContext) { return engine::make<DialogSingleNumber>(userContext); }
    bool init(const void* context);

    int selectedNumber = 0;

private:
    void onItemClick(int number);
};

inline engine::Event<const DialogSingleNumber&> EVENT_NUMBER_SELECTED{"EVENT_NUMBER_SELECTED"};

} // namespace vq
