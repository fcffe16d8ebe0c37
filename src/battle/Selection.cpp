// The data store's selected robot, which only the battle can resolve.

#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"

namespace vq {

BaseRobot* DataManager::getCurrentRobot() const {
    const ObjectManager* objects = ObjectManager::_instance;
    return objects ? dynamic_cast<BaseRobot*>(objects->getObject(currentRobotId)) : nullptr;
}

void DataManager::setCurrentRobotId(int objectId) {
    if (BaseRobot* robot = getCurrentRobot())
        robot->setIsSelected(false);
    currentRobotId = objectId;
    if (BaseRobot* robot = getCurrentRobot())
        robot->setIsSelected(true);
}

} // namespace vq
