#pragma once

#include "core/DataManager.h"
#include "engine/base/Event.h"

namespace vq {

/// Asks the screen on show to start the current level.
inline engine::Event<> EVENT_START_LEVEL{"EVENT_START_LEVEL"};

/// Makes the next battle a fresh visit, which opens with its brief.
inline void prepareLevelStart() {
    DataManager* data = DataManager::getInstance();
    data->replayRequested = false;
    data->editorWasOpen = false;
    data->showMissionBrief = true;
}

} // namespace vq
