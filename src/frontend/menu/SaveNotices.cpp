#include "frontend/menu/SaveNotices.h"

#include "battle/BattleLayer.h"
#include "core/save/Saving.h"
#include "engine/base/Ref.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/menu/PlayTimeLimit.h"
#include "hud/dialogs/DialogComplete.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <memory>
#include <optional>
#include <string>

using namespace engine;

namespace vq {
namespace {

/// Above every dialog of every screen, the result of a battle included.
constexpr int Z_SAVE_NOTICE = 10000;
constexpr int Z_QUIT_WARNING = Z_SAVE_NOTICE + 1;

/// Whether the player asked to quit and has not yet answered the question about what would be lost.
bool quitAsked = false;

/// The question before quitting, which quits by itself once nothing would be lost.
class QuitWarning : public DialogMessageBox {
public:
    static QuitWarning* create() { return make<QuitWarning>(); }
    bool init() {
        DialogMessageBox::init(MESSAGE_BOX_CONFIRM, saving::lossWarning(), TextId::QUIT_ANYWAY);
        callbackOK = [] { frameDriver().quit(); };
        callbackCancel = [] { quitAsked = false; };
        scheduleUpdate();
        return true;
    }

    void update(float /*dt*/) override {
        if (!saving::isHolding())
            frameDriver().quit();
    }
};

template <class T>
T* findIn(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node); found && node.isRunning())
        return found;
    for (Node* child : node.children())
        if (T* found = findIn<T>(*child))
            return found;
    return nullptr;
}

struct Presenter : std::enable_shared_from_this<Presenter> {
    std::optional<std::string> text;
    /// Whether the text tells only of saves that failed.
    bool isAllNotSaved = false;
    RefPtr<DialogMessageBox> box;
    bool wasChangingScene = false;

    void step() {
        // A notice given during a change of screen would go with the old scene.
        const bool isChanging = frameDriver().isChangingScene();
        // Nor may one cover a battle's end, until its result is up.
        const bool isPlayingOut = BattleLayer::_instance && BattleLayer::_instance->isPlayingOut();
        const bool canShowNow = !std::exchange(wasChangingScene, isChanging) && !isChanging;
        const bool canShow = canShowNow && !isPlayingOut && canShowNotice();
        const bool isOutdated = text && isAllNotSaved && saving::nextNews() == saving::News::SAVED;
        Scene* scene = frameDriver().runningScene();
        // A change of screen takes the question along unanswered, so it comes back on the next.
        if (quitAsked && canShowNow && scene && !findIn<QuitWarning>(*scene))
            scene->addChild(QuitWarning::create(), Z_QUIT_WARNING);
        if (box && box->isRunning()) {
            if (!isOutdated || !canShow)
                return;
            box->removeFromParent();
        }
        box = nullptr;
        if (isOutdated)
            text.reset();
        if (!canShow || !scene)
            return;
        // What went wrong at one moment is told in one box.
        for (std::optional<saving::Notice> next; (next = saving::takeNotice());) {
            isAllNotSaved = (!text || isAllNotSaved) && next->news == saving::News::NOT_SAVED;
            text = text ? *text + "\n\n" + next->text : next->text;
        }
        if (!text)
            return;
        // Beside a battle's result, which the player must see first.
        DialogComplete* result = findIn<DialogComplete>(*scene);
        box = RefPtr(result ? DialogMessageBox::createBeside(*text, result->panelRect())
                            : DialogMessageBox::create(MESSAGE_BOX_NOTICE, *text));
        box->callbackOK = [presenter = weak_from_this()] {
            if (const auto shown = presenter.lock())
                shown->text.reset();
        };
        scene->addChild(box.get(), Z_SAVE_NOTICE);
        if (result)
            result->keepClearOf(box->panelBounds());
    }
};

} // namespace

Connection presentSaveNotices() {
    quitAsked = false;
    auto presenter = std::make_shared<Presenter>();
    return EVENT_STEP.listen([presenter](float) { presenter->step(); });
}

void askToQuit() {
    saving::storeOpen();
    Scene* scene = frameDriver().runningScene();
    if (!saving::isHolding() || !scene) {
        frameDriver().quit();
        return;
    }
    quitAsked = true;
    if (!frameDriver().isChangingScene() && !findIn<QuitWarning>(*scene))
        scene->addChild(QuitWarning::create(), Z_QUIT_WARNING);
}

} // namespace vq
