/*
 * Checks how nodes place, fade, order and update their children, and that callbacks may take nodes
 * out of the tree while it is at work. A Driver gives each test a scene, moves time on with step
 * and sends the touches, keys and wheel turns. Probe nodes report their moments by name, to a log
 * that shows the order or to a hook that acts on them.
 */
#include "engine/Probe.h"
#include "engine/action/Actions.h"
#include "engine/input/Listeners.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace vq::test;

TEST(Node, PlacesChildrenFromItsCornerAndTurnsClockwise) {
    Driver driver;
    Node* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchor(ANCHOR_CENTER);
    parent->setPosition({300, 200});
    parent->setRotation(90);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition({100, 20});
    parent->addChild(child);

    // The child counts from the parent's lower left corner, so it lies (50, 0) from the anchor at
    // (50, 20). Scaling makes that (100, 0), the clockwise quarter turn (0, -100), and the
    // position (300, 100).
    EXPECT_NEAR(child->toWorld({}).distance({300, 100}), 0, 1e-3);
    EXPECT_NEAR(parent->toLocal({300, 100}).distance({100, 20}), 0, 1e-3);
    // The quarter turn makes the doubled width, 2 * 100, the height.
    EXPECT_NEAR(parent->boundingBox().size.height, 200, 1e-3);

    Layer* layer = Layer::create();
    layer->setScale(0.5f);
    // A layer scales about the middle of the 1280 by 720 scene, so its corner moves in to 640 -
    // 320 and 360 - 180.
    EXPECT_EQ(layer->toWorld({}), (Vec2{320, 180}));
}

TEST(Node, OpacityCascadesOnlyWhereAsked) {
    Driver driver;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128);
    parent->setCascadesOpacity(true);
    // 128 * 128 / 255 rounds to 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
}

TEST(Node, RunsActionsThenUpdatesByPriorityOnlyWhileInTheScene) {
    std::string log;
    Driver driver;
    const RefPtr<Probe> late = Probe::logging(log, "late");
    const RefPtr<Probe> early = Probe::logging(log, "early");
    late->scheduleUpdate(1);
    early->scheduleUpdate(0);
    late->runAction(act::call([&] { log += "action "; }));
    driver.step();
    EXPECT_EQ(log, "");

    driver.scene().addChild(late);
    driver.scene().addChild(early);
    log.clear();
    driver.step();
    // The action runs before both updates although its node updates last, and priority 0 goes
    // before 1 although late was added first.
    EXPECT_EQ(log, "action early:update late:update ");

    // Removal without clean-up keeps the scheduled update for the next time in the scene; removal
    // with it drops the update, so early stays silent below.
    late->removeFromParent(CleanUp::NO);
    early->removeFromParent(CleanUp::YES);
    driver.scene().addChild(late);
    driver.scene().addChild(early);
    log.clear();
    driver.step();
    EXPECT_EQ(log, "late:update ");
}

TEST(Node, MayRemoveItselfAndItsNeighboursInAnyCallback) {
    for (const std::string_view moment : {"enter", "shown", "update", "exit", "action", "touch", "key", "wheel"}) {
        SCOPED_TRACE(moment);
        int alive = 0;
        Driver driver;
        Node* holder = Node::create();
        // The hook shares the count with the loop below, which adds one for each probe made, so
        // zero at the end means that none leaked.
        const auto hook = [&](Probe& probe, std::string_view what) {
            if (what == "destroyed") {
                --alive;
            } else if (what == moment) {
                holder->removeAllChildren();
                // Writes to the probe after it has left its parent, with a name that needs memory
                // of its own, so that a probe freed too early would show.
                probe.setName("still usable after its own removal, and long enough to allocate");
            }
        };
        for (; alive < 3; ++alive) {
            Probe* probe = Probe::create(hook);
            probe->scheduleUpdate();
            // The move leaves the sequence a step to go after the call that removes its node.
            probe->runAction(act::sequence({act::call([=] { hook(*probe, "action"); }), act::moveBy(1, {1, 1})}));
            probe->listeners().touch.began = [=](const Touch&) { return hook(*probe, "touch"), true; };
            probe->listeners().touch.ended = [=](const Touch&) { probe->setTag(1); };
            probe->listeners().keys.pressed = [=](Key) { hook(*probe, "key"); };
            probe->listeners().mouse.wheel = [=](Vec2, float) { return hook(*probe, "wheel"), false; };
            holder->addChild(probe);
        }
        driver.scene().addChild(holder);
        driver.step();
        driver.tap(Vec2{1, 1});
        driver.tapKey(Key::BACK);
        driver.wheel({}, 1);
        // Nothing before this makes a probe leave when the moment is exit. Removing one starts its
        // hook, which removes the others in the middle of that removal. For the other moments the
        // holder is empty by now and has no front.
        if (moment == "exit")
            holder->children().front()->removeFromParent();
        driver.step();
        EXPECT_EQ(alive, 0);
    }
}

TEST(Node, ANewZPutsTheChildAfterThoseOfTheSameZ) {
    Driver driver;
    Node* parent = Node::create();
    for (const auto& [name, z] : {std::pair{"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 2}, {"f", 2}}) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    const auto order = [&] {
        std::string names;
        for (const Node* child : parent->children())
            names += child->name();
        return names;
    };
    // The moves build on one another. Setting c to the 1 it already has leaves it in place, while
    // d, on joining b at 0, goes behind it.
    const std::pair<std::string_view, int> moves[] = {{"a", 1}, {"f", 1}, {"c", 1}, {"e", -1}, {"d", 0}, {"b", 3}};
    const std::string_view orders[] = {"bcdaef", "bcdafe", "bcdafe", "ebcdaf", "ebdcaf", "edcafb"};
    for (std::size_t move = 0; move < std::size(moves); ++move) {
        parent->childByName(moves[move].first)->setZ(moves[move].second);
        EXPECT_EQ(order(), orders[move]) << moves[move].first << " to " << moves[move].second;
    }
}
