#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Application.h"

namespace vq {

/// The game, as the engine sees it. Destroying it ends every service, so that another can be launched afterwards.
class GameApplication : public engine::Application {
public:
    static constexpr const char* NAME = "Voltarquine";

    ~GameApplication() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    void close() override;
    void terminate() override;

private:
    engine::Connection saveNotices_;
};

} // namespace vq
