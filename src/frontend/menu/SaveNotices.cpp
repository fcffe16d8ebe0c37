#include "frontend/menu/SaveNotices.h"

#include "core/save/Saving.h"
#include "engine/base/Ref.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/menu/PlayTimeLimit.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <memory>
#include <optional>
#include <string>

using namespace engine;

namespace vq {
namespace {

/// Above every dialog of every screen, the result of a battle included.
constexpr int Z_SAVE_NOTICE = 10000;

struct Presenter : std::enable_shared_from_this<Presenter> {
    std::optional<std::string> text;
    RefPtr<DialogMessageBox> box;
    bool wasChangingScene = false;

    void step() {
        if (box && box->isRunning())
            return;
        box = nullptr;
        // What went wrong at one moment is told in one box.
        if (!text)
            text = saving::takeNotice();
        for (std::optional<std::string> next; text && (next = saving::takeNotice());)
            *text += "\n\n" + *next;
        // A notice given during a change of screen would go with the old scene.
        const bool isChanging = frameDriver().isChangingScene();
        if (!text || std::exchange(wasChangingScene, isChanging) || isChanging || !canShowNotice())
            return;
        Scene* scene = frameDriver().runningScene();
        if (!scene)
            return;
        box = RefPtr(DialogMessageBox::create(MESSAGE_BOX_NOTICE, *text));
        box->callbackOK = [presenter = weak_from_this()] {
            if (const auto shown = presenter.lock())
                shown->text.reset();
        };
        scene->addChild(box.get(), Z_SAVE_NOTICE);
    }
};

} // namespace

Connection presentSaveNotices() {
    auto presenter = std::make_shared<Presenter>();
    return EVENT_STEP.listen([presenter](float) { presenter->step(); });
}

} // namespace vq
