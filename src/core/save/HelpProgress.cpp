// The data store's help topics, and its side of help.json.

#include "core/DataManager.h"
#include "core/save/IdList.h"
#include "core/save/SaveFile.h"
#include "core/text/LangManager.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace vq {
namespace {

Json loadTopics() {
    return Json::load("help/help_" + LangManager::getInstance()->getLangName() + ".json");
}

HelpTerm readTopic(JsonView topic) {
    return {.title = topic["title"].asString(),
            .content = topic["content"].exists() ? topic["content"].text() : "null",
            .say = topic["say"].asString(),
            .task_id = TutorialTask{topic["task_id"].asInt()},
            .type = topic["type"].asInt(),
            .emoji = topic["emoji"].asInt()};
}

// An index outside the list is not unread, so an unknown topic never asks for attention.
bool isUnread(const std::vector<bool>& read, int index) {
    return index >= 0 && index < std::ssize(read) && !read[index];
}

} // namespace

void DataManager::loadHelpProgress() {
    const Json topics = loadTopics();
    // One bit for each topic in the current language's file. A saved id beyond the last topic is
    // refused by setNewBit() below and is not counted.
    readHelpItems.assign(topics.root().items().size(), false);
    helpItemCount = static_cast<int>(readHelpItems.size());

    const Json file = SaveFile(PATH_HELP_FILE).read();
    helpIndex = file["help_index"].asInt();
    // Adds to readHelpCount without resetting it, so the count has to be zero beforehand. An id
    // listed twice counts once.
    for (const int index : readIdList(file["read_help"]))
        if (setNewBit(readHelpItems, index))
            ++readHelpCount;
    for (const int task : readIdList(file["done_task"]))
        doneTasks.insert(TutorialTask{task});
}

void DataManager::loadHelpTerms() {
    helpTerms.clear();
    const Json topics = loadTopics();
    for (const JsonView topic : topics.root().items()) {
        helpTerms.push_back(readTopic(topic));
        // Tested after the push, so one topic is loaded even when the limit is 0;
        // offeredHelpCount() therefore takes the smaller of limit and size.
        if (std::ssize(helpTerms) >= maxHelpIndex)
            break;
    }
}

bool DataManager::isHelpItemRead(int index) const {
    return playerLevelMode || !isUnread(readHelpItems, index);
}

bool DataManager::isHelpItemDone(int index) const {
    if (!isHelpItemRead(index))
        return false;
    // The count comes from loadHelpProgress() and the terms from loadHelpTerms(), which may stop
    // earlier. A topic without a loaded term has no known task, so being read is enough.
    const bool isKnown = index >= 0 && index < helpItemCount && index < std::ssize(helpTerms);
    return !isKnown || !hasTaskToDo(helpTerms[index]);
}

// The first open task in the order of the topics. In player level mode hasTaskToDo() is false
// throughout, which leaves TASK_NONE.
TutorialTask DataManager::getUndoneTaskId() const {
    for (int index = 0; index < offeredHelpCount(); ++index)
        if (hasTaskToDo(helpTerms[index]))
            return helpTerms[index].task_id;
    return TASK_NONE;
}

int DataManager::getUndoneHelpAmount() const {
    int amount = 0;
    // A topic that is unread and also has an open task counts once.
    for (int index = 0; index < offeredHelpCount(); ++index)
        if (isUnread(readHelpItems, index) || hasTaskToDo(helpTerms[index]))
            ++amount;
    return amount;
}

bool DataManager::hasTaskToDo(const HelpTerm& topic) const {
    return !playerLevelMode && topic.task_id > TASK_NONE && !doneTasks.contains(topic.task_id);
}

int DataManager::offeredHelpCount() const {
    return std::min(maxHelpIndex, static_cast<int>(helpTerms.size()));
}

void DataManager::setHelpItemRead(int index) {
    if (playerLevelMode || !setNewBit(readHelpItems, index))
        return;
    // Reached only when the bit has just changed, so reading a topic again neither raises the
    // count nor touches the file.
    ++readHelpCount;
    writeIdList(PATH_HELP_FILE, "read_help", idsOfBits(readHelpItems));
}

// The set tells whether the task is new; the file is written only then, with the whole set.
void DataManager::setTaskDone(TutorialTask task) {
    if (!playerLevelMode && doneTasks.insert(task).second)
        writeIdList(PATH_HELP_FILE, "done_task", {doneTasks.begin(), doneTasks.end()});
}

// Marks the tasks of the first topics as done in memory only; they reach help.json with the next
// setTaskDone() that adds a task. The topics are read afresh, so loadHelpTerms() need not have
// run. A negative count is raised to 0 because views::take must not be given less.
void DataManager::takeTasksAsDone(int topicCount) {
    const Json topics = loadTopics();
    for (const JsonView topic : topics.root().items() | std::views::take(std::max(topicCount, 0)))
        if (const TutorialTask task = readTopic(topic).task_id; task > TASK_NONE)
            doneTasks.insert(task);
}

void DataManager::setHelpIndex(int index) {
    helpIndex = index;
    SaveFile(PATH_HELP_FILE).update([&](JsonEditor root) { root.set("help_index", index); });
}

} // namespace vq
