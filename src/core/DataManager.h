#pragma once

#include "core/Singleton.h"
#include "core/chips/ChipCatalogue.h"
#include "core/data/EmojiGrid.h"
#include "core/data/HelpTerm.h"
#include "core/data/LevelDataConfig.h"
#include "core/data/RobotIdentity.h"
#include "core/save/Paths.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

enum class SaveLayout;

class BaseRobot;
class SimpleWorld;

/// A robot type, as a map names it.
struct RobotConfig {
    int configId = 0;
    int modelId = 0;
    TextId textId{};
};

/// The game's tables, the player's saves, and what the screens leave for one another.
///
/// The saves are read once, on construction, and whatever cannot be read keeps its default. From then on the fields
/// are the truth: those that are saved change only through the setters, which also write their file.
class DataManager : public Singleton<DataManager>, public ChipCatalogue {
public:
    static constexpr int totalLevels = 30;

    DataManager();

    static std::string getPath(PathId id) { return vq::getPath(id); }

    // Tables.

    const std::map<int, RobotConfig> robotConfigs;
    /// Picture names by bullet id.
    const std::vector<std::string> bulletNames;
    const std::map<int, EmojiGrid> emojiGrids;
    const int maxEmojiId;

    [[nodiscard]] const std::vector<int>& getAvailableRobots() const { return availableRobots_; }

    // Levels.

    LevelTable levelConfigs;
    LevelTable playerLevelConfigs;
    bool playerLevelMode = false;
    std::string currentLevelKey;
    int levelsReached = 0;

    /// Looks among the player levels in player-level mode, else in the campaign; null when there is no such level.
    LevelDataConfig* findLevel(std::string_view key);
    LevelDataConfig* currentLevel() { return findLevel(currentLevelKey); }
    /// 0 when there is no such level.
    [[nodiscard]] int currentLevelNumber() {
        const LevelDataConfig* level = currentLevel();
        return level ? level->number : 0;
    }
    /// The folder that holds a level's own files in the current mode; ends in '/'.
    [[nodiscard]] std::string levelFolder(std::string_view key) const;
    [[nodiscard]] bool isGameBeaten() const { return levelsReached >= totalLevels; }

    /// Records a win of the current level, keeping the better time and the better line count.
    void saveCurrentLevelProgress(int milliseconds, int lineCount);
    void saveLevelProgressToFile(std::string_view key);

    /// Deletes all progress and programs. The settings and the downloaded levels stay.
    void resetGame();

    // The battle on show.

    SimpleWorld* battleWorld = nullptr; ///< Lent by the battle.
    int currentRobotId = 0;             ///< The object id of the selected robot, or 0.
    AIClipboard aiClipboard;
    std::set<EditorModule> bannedModules;
    bool userControlMap = false; ///< The map hands a robot to direct control.
    bool showMissionBrief = false;
    bool editorWasOpen = false;
    bool replayRequested = false;

    /// Null when no live robot is selected.
    [[nodiscard]] BaseRobot* getCurrentRobot() const;
    /// Moves the selection and its mark.
    void setCurrentRobotId(int objectId);
    /// Challenge mode lifts the bans for the rest of the level.
    const std::set<EditorModule>& getBannedModules();

    // Programs. Nothing is cached; what is missing reads as empty.

    /// The robot's folder on the current level, without a closing '/'.
    [[nodiscard]] std::string getRobotAIPath(const RobotIdentity& robot) const;
    /// The tag in use, 1 to `AI_TAG_COUNT`.
    [[nodiscard]] int getRobotAITag(const RobotIdentity& robot) const;
    void setRobotAITag(const RobotIdentity& robot, int tag) const;
    /// The program in use: the level's own for a level-owned robot, else the player's under the tag in use. A damaged
    /// program of the player's is set aside when it is first read, and its text still given until one is stored in its
    /// place, so that what can be read of it stays on show.
    [[nodiscard]] std::string getRobotAIData(const RobotIdentity& robot) const;
    [[nodiscard]] std::string getRobotAIData(const RobotIdentity& robot, int tag) const;
    [[nodiscard]] std::string getRobotAIData(std::string_view levelKey, int team, int robotIndex, int tag,
                                             bool fixed) const;
    void saveRobotAIData(const RobotIdentity& robot, std::string_view text) const;
    [[nodiscard]] std::string getRobotAttributesData(std::string_view levelKey, int team, int robotIndex) const;
    /// Whether the program in use has a line that is not empty.
    [[nodiscard]] bool isRobotProgrammed(const RobotIdentity& robot) const;

    // What won levels have offered, by number; the editor marks the rest as new.

    WordSet<ConditionId> usedConditions;
    WordSet<CommandId> usedCommands;
    WordSet<MoveMode> usedMoveModes;
    WordSet<AttackMode> usedAttackModes;
    bool waypointEndOpUsed = false;

    /// Whether no level won so far has offered it, so that the editor marks it as new; nothing is new in player
    /// levels, which offer every chip.
    [[nodiscard]] bool isNew(ConditionId id) const;
    [[nodiscard]] bool isNew(CommandId id) const;
    [[nodiscard]] bool isNew(MoveMode mode) const;
    [[nodiscard]] bool isWaypointEndOpNew() const;

    /// Marks all that the current map offers.
    void markUsedChips();
    void setConditionUsed(ConditionId id);
    void setCommandUsed(CommandId id);
    void setMoveModeUsed(MoveMode mode);
    void setAttackModeUsed(AttackMode mode);
    void setWaypointEndOpUsed();

    // Help. In player-level mode nothing counts as unread or undone, and neither is recorded.

    std::vector<HelpTerm> helpTerms; ///< The topics of the current map.
    int maxHelpIndex = 0;            ///< How many topics the current map allows.
    int helpItemCount = 0;           ///< How many the game has.
    int helpIndex = 0;               ///< The topic shown last.
    int readHelpCount = 0;
    std::vector<bool> readHelpItems;
    std::set<TutorialTask> doneTasks;
    TutorialTask helpTaskShown = TASK_NONE; ///< The task of the topic that the browser last opened on.

    /// Loads the first `maxHelpIndex` topics, and at least one, in the current language.
    void loadHelpTerms();
    [[nodiscard]] bool isHelpItemRead(int index) const;
    /// Whether the topic is read and its task done.
    [[nodiscard]] bool isHelpItemDone(int index) const;
    [[nodiscard]] bool hasTaskToDo(const HelpTerm& topic) const;
    /// The first task of the loaded topics that is still to do.
    [[nodiscard]] TutorialTask getUndoneTaskId() const;
    /// The loaded topics that are unread (in either mode) or have a task to do.
    [[nodiscard]] int getUndoneHelpAmount() const;
    void setHelpItemRead(int index);
    void setTaskDone(TutorialTask task);
    /// Counts the tasks of the first `topicCount` topics as done, as they are once the levels that teach them are won,
    /// whatever the help progress holds.
    void takeTasksAsDone(int topicCount);
    void setHelpIndex(int index);

    // Settings.

    bool fullscreen = false;
    bool challengeMode = false;
    int previousLevel = 0;
    int previousPlayerLevelsPage = 0;
    bool narrowScreen = false; ///< Narrower than 3:2.
    bool wideScreen = false;   ///< Wider than 2:1.

    /// The saved window mode, for a host that opens its window before the launch.
    static bool isFullscreenSaved();
    /// Saves the window mode, the language and the two sound switches as they are now.
    void saveOptions() const;
    void setChallengeMode(bool on);
    void setPreviousLevelId(int number);
    void setPreviousPlayerLevelsPage(int page);

private:
    void loadSettings();
    void loadCampaign();
    void loadPlayerLevels();
    void loadUsedChips();
    void loadHelpProgress();

    [[nodiscard]] std::string robotFolder(std::string_view levelKey, const RobotIdentity& robot) const;
    /// The text of one of the player's files in a robot's folder; empty when there is none.
    [[nodiscard]] std::string readPlayerFile(const RobotIdentity& robot, const std::string& path,
                                             SaveLayout layout) const;
    [[nodiscard]] int offeredHelpCount() const;

    std::vector<int> availableRobots_{5, 6, 7, 8, 9, 10, 3, 4};
    /// The texts of the player's damaged files set aside this run, by the path they had.
    mutable std::map<std::string, std::string, std::less<>> setAsideTexts_;
};

} // namespace vq
