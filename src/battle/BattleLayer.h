#pragma once

#include "battle/BattleState.h"
#include "core/LiveInstance.h"
#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vq {

class BaseObject;
class BattleCamera;
class MapManager;
class ObjectManager;
class SimpleWorld;
struct LevelDataConfig;

/// Another program has opened the game through a link; a running battle stops.
inline engine::Event<> EVENT_OPEN_WITH_URL_SCHEME{"OPEN_WITH_URL_SCHEME"};

/// The driver of one battle of the current level. It owns the collision world, the map, the object registry and the
/// camera, and runs one battle step for each fixed scheduler step. A level that cannot be loaded gives a layer without
/// map, registry and camera, which never steps.
class BattleLayer : public engine::Layer, public LiveInstance<BattleLayer> {
public:
    static BattleLayer* create() { return engine::make<BattleLayer>(); }
    BattleLayer();
    ~BattleLayer() override;
    bool init();

    void update(float dt) override;

    /// What the play button does to an edited battle: counts the player's programs, shows the joysticks and starts.
    void startGame();
    /// Ends the battle as lost and removes every object. No step follows.
    void stopGame();
    [[nodiscard]] bool isOver() const { return state == BATTLE_LOST || state == BATTLE_WON; }
    /// Running, or over with its result not on show yet: what the player watches.
    [[nodiscard]] bool isPlayingOut() const;
    /// `matchTime` in milliseconds, rounded up, as records keep it.
    [[nodiscard]] int matchMilliseconds() const;
    /// A robot's program was saved or its tag changed.
    void AIChanged();

    /// Enters a robot that the level's goals are about.
    void addTarget(const BaseObject* object);
    void targetDead(const BaseObject* object);

    void setSignal(int team, int id, bool value);
    /// A signal that was never set is off.
    [[nodiscard]] bool checkSignal(int team, int id, bool expected) const;

    [[nodiscard]] BattleCamera& camera() const { return *camera_; }
    /// False when the level has no record or its map was refused; the reason for a refusal has been reported.
    [[nodiscard]] bool isLoaded() const { return map_ != nullptr; }

    /// The current level's record in the data store; null when there is none.
    LevelDataConfig* levelRecord = nullptr;
    BattleState state = BATTLE_EDITING;
    LoseReason loseReason = LoseReason::NONE;
    /// A core of the player's that the goals were about has been destroyed.
    bool ownCoreFell = false;
    /// Seconds; grows only in `BATTLE_RUNNING`.
    float matchTime = 0;
    /// Chips and lines of the player's programs when play was pressed.
    int chipSum = 0;
    int lineSum = 0;
    /// The programs this battle has run: 1, plus each change made after its start.
    int programChangeCount = 1;

private:
    bool loadMap();
    void buildView();
    void buildBattle();
    void animateOnly(float dt);
    void runObjects(float dt);
    void reopenEditor();
    void checkGoals();
    void stepEnding(float dt);
    void saveRecords();

    std::unique_ptr<SimpleWorld> world_;
    std::unique_ptr<MapManager> map_;
    std::unique_ptr<ObjectManager> objects_;
    std::unique_ptr<BattleCamera> camera_;
    engine::Connection urlSchemeListener_;

    std::vector<engine::RefPtr<const BaseObject>> targets_;
    bool protectFailed_ = false;
    std::map<std::pair<int, int>, bool> signals_; ///< By team and signal id.

    float resultDelay_ = 0;
    bool recordsSaved_ = false;
    bool newLineRecord_ = false;
    bool newTimeRecord_ = false;
};

} // namespace vq
