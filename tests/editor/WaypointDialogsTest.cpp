/*
 * Drives the dialogs that pick waypoints on a minimap: the route, the single waypoint and the
 * distance to one, along with the animated guides. A test mostly loads the yard level with one
 * chip, opens that chip's dialog, taps waypoints by letter and compares the marks, lines and text
 * on screen with the picks, and then the chip with what was confirmed or cancelled. Positions are
 * worked out from the level's drawn rows at 30 points a tile, so moving a letter or a wall there
 * moves the expected numbers and blocked legs too.
 */
#include "ChipDialogTest.h"
#include "editor/waypoints/DialogAnimGuide.h"
#include "editor/waypoints/DialogSingleWaypoint.h"
#include "editor/waypoints/DialogWaypoint.h"
#include "editor/waypoints/DialogWaypointDistance.h"
#include "editor/waypoints/Minimap.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::test {
namespace {

class WaypointDialogs : public ChipDialogTest {
protected:
    /// 20 by 10 tiles, so 30 points a tile on the minimap. A wall stands between B and C.
    static TestLevel yard(const ChipInfo& chip) {
        // The minimap counts rows from the bottom line. A stands in column 2 and row 7, robot 1 in
        // column 3 and row 4; a tile's centre lies half a tile further, so the robot is at 3.5 *
        // 30 = 105, 4.5 * 30 = 135, the point that several tests use.
        TestLevel level({"####################", //
                         "#..................#", //
                         "#.A......B...#...C.#", //
                         "#............#.....#", //
                         "#..................#", //
                         "#..1...............#", //
                         "#..................#", //
                         "#........D.....e.x.#", //
                         "#..................#", //
                         "####################"});
        level.robot('1', {.program = program({{chip}}), .sight = 160});
        return level.robot('e', {.team = 2, .type = RED_CORE}).robot('x', {.team = 4});
    }

    // Loads a new level on each call. The reference is to the chip in the opened program, so it
    // shows what a dialog writes or leaves alone; after another call, use the new reference.
    ChipInfo& openDialog(const ChipInfo& stored, const char* bannedModules = "") {
        game.load(yard(stored).property("ban_module", bannedModules));
        show(1);
        ChipInfo& chip = editOnlyChip();
        if (chip.isCommand())
            tapChoice(game, BOX_PARAM, chip.param);
        else
            tap("button_waypoint_distance");
        return chip;
    }

    MinimapDialog& dialog() { return *game.shown<MinimapDialog>(); }
    Vec2 placeOf(char letter) { return dialog().waypointButton(letter)->position(); }

    std::string marked() {
        std::string letters;
        for (const char letter : std::string("ABCD"))
            if (dialog().waypointButton(letter)->titleColor() == colors::BLACK)
                letters += letter;
        return letters;
    }

    /// The line that starts at the point; null when there is none.
    const PathLine* lineFrom(Vec2 start) {
        for (const PathLine* line : game.all<PathLine>())
            if (line->position().distance(start) < 0.01f)
                return line;
        return nullptr;
    }

    static bool looksLike(const PathLine* line, PathLine::Type type) {
        // Compares the texture with that of a line made for the purpose. A null line matches
        // nothing, so a lineFrom that found none fails the expectation instead of crashing.
        return line && line->getTexture() == PathLine::create(0, 1, type)->getTexture();
    }
};

TEST(Route, WalksEachLegOnce) {
    // A leg joins two neighbouring letters, and & adds the way from the last back to the first and
    // ends the route. AB& gives AB and BA; ABAB would walk AB twice but lists it once; in AB&CD
    // the letters after & are dropped. A single letter has no leg, even with &.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"&", ""},           {"A&", ""},        {"AB&", "AB BA "},
        {"ABAB", "AB BA "}, {"AB&CD", "AB BA "}, {"ABD", "AB BD "}, {"ABDA&", "AB BD DA "}};
    for (const auto& [data, expected] : cases) {
        std::string legs;
        for (const Route::Leg leg : Route::parse(data).legs())
            legs += {leg.from, leg.to, ' '};
        EXPECT_EQ(legs, expected) << data;
    }
}

TEST_F(WaypointDialogs, TheMinimapShowsTheBattleTileByTile) {
    openDialog(walk(MoveMode::PATHFINDING));
    const Minimap& map = *dialog().minimap();
    EXPECT_EQ(map.contentSize(), Size(600, 300));
    EXPECT_EQ(placeOf('A') - map.position(), Vec2(75, 225));
    // The tighter side sets the scale and tiles stay square: 110 / 10 is 11 points, less than 600
    // / 20 = 30, so the map is 20 * 11 = 220 wide.
    EXPECT_EQ(Minimap::create({600, 110})->contentSize(), Size(220, 110));

    EXPECT_EQ(map.iconOf(game.robot(1).objectId)->position(), Vec2(105, 135));
    const Sprite& core = *map.iconOf(game.robot(2).objectId);
    EXPECT_EQ(core.color(), colors::RED);
    EXPECT_FLOAT_EQ(core.boundingBox().size.width, 60);
    EXPECT_FALSE(map.iconOf(game.robot(4).objectId));
    ASSERT_EQ(map.childCount(), 4u) << "The floor, two icons and one ring";
    EXPECT_FLOAT_EQ(map.children()[2]->contentSize().width * map.children()[2]->scaleX(), 150);

    const auto expectColour = [&](Vec2 place, ColorF colour) {
        const Color4 shown = game.pixelAt(map.toWorld(place));
        EXPECT_NEAR(shown.g, colour.g * 256, 2) << place.x << ", " << place.y;
        EXPECT_NEAR(shown.b, colour.b * 256, 2) << place.x << ", " << place.y;
    };
    // 375 / 30 and 195 / 30 fall in column 12 and row 6, floor just left of the wall in column 13.
    // That tile starts at 390, so 405 is its middle and 392 lies at its left edge, which has the
    // side's colour. At a height of 284 the point lies in the top border, row 9.
    expectColour({375, 195}, Minimap::COLOR_TILE);
    expectColour({405, 195}, Minimap::COLOR_WALL);
    expectColour({392, 195}, Minimap::COLOR_WALL_SIDE);
    expectColour({405, 284}, Minimap::COLOR_WALL);
}

TEST_F(WaypointDialogs, ASightRingStaysInsideTheMapsFrame) {
    TestLevel level({"####################", //
                     "#..................#", //
                     "#.A................#", //
                     "#..................#", //
                     "#1.................#", //
                     "####################"});
    game.load(level.robot('1', {.program = program({{walk(MoveMode::PATHFINDING)}}), .sight = 240}));
    show(1);
    editOnlyChip();
    tapChoice(game, BOX_PARAM, numberOf(MoveMode::PATHFINDING));
    const Minimap& map = *dialog().minimap();
    Node& ring = *map.children().at(2);
    const float reach = ring.boundingBox().size.width / 2;
    const Vec2 centre = map.toWorld(ring.position());
    const float frameEdge = Driver::rectOf(game.find("node_map")).minX();
    // Without this overhang of more than 20 points the check outside the frame would pass even if
    // nothing clipped the ring.
    ASSERT_LT(centre.x - reach, frameEdge - 20) << "the ring should reach past the frame";

    // What the ring adds to the screen on the left of its centre: inside the frame, and outside it, over the dialog.
    // The screenshot's rows run from the top.
    const Image with = game.screenshot();
    ring.setVisible(false);
    const Image without = game.screenshot();
    // The ring's top is at centre.y + reach measured from below, which is row height - centre.y -
    // reach from above. Both ends are kept inside the picture, as at() is called for the rows
    // between them.
    const int low = std::max(0, static_cast<int>(visibleSize().height - centre.y - reach));
    const int high = std::min(with.height(), static_cast<int>(visibleSize().height - centre.y + reach));
    const auto lightAdded = [&](float left, float right) {
        int light = 0;
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
            for (int y = low; y < high; ++y)
                light += std::abs(with.at(x, y).g - without.at(x, y).g);
        return light;
    };
    EXPECT_GT(lightAdded(frameEdge + 1, centre.x), 500) << "the ring is not drawn";
    EXPECT_EQ(lightAdded(std::max(0.0f, centre.x - reach), frameEdge - 1), 0) << "the ring leaves the frame";
}

TEST_F(WaypointDialogs, ThePickerMarksOneWaypointAndCancelKeepsTheOld) {
    // As the route dialog does, it says what to pick until a waypoint is, and then shows the letter over the map.
    openDialog(walk(MoveMode::PATHFINDING, ""));
    EXPECT_EQ(game.find<Text>("text_guide").text(), textOf(TextId::MESSAGE_SINGLE_WAYPOINT_GUIDE));
    EXPECT_LE(Driver::rectOf(game.find("text_guide")).maxX(), Driver::rectOf(*dialog().mainPanel()).maxX());
    EXPECT_GE(Driver::rectOf(game.find("text_guide")).minY(), Driver::rectOf(*dialog().minimap()).maxY());
    tapWaypoints(game, "C");
    EXPECT_FALSE(game.tryFind("text_guide"));
    EXPECT_EQ(game.find<Text>("text_waypoints").text(), "C");
    tap("button_close");
    tap("Button_Done");

    const ChipInfo& chip = openDialog(walk(MoveMode::PATHFINDING, "BC"));
    EXPECT_EQ(marked(), "B");
    EXPECT_EQ(game.find<Text>("text_waypoints").text(), "B");
    // Each tap replaces the pick, and a second tap on D leaves it picked; the route dialog would
    // take it back.
    tapWaypoints(game, "ADD");
    EXPECT_EQ(marked(), "D");

    tap("button_close");
    EXPECT_EQ(chip.data, "BC");
    EXPECT_EQ(DialogChipSettings::_instance->mainPanel()->opacity(), 255);
    tap("Button_Done");
    EXPECT_FALSE(isEditorOpen());
}

TEST_F(WaypointDialogs, AStoredPathLosesUnknownLettersAndKeepsItsLoop) {
    for (const char* bannedModules : {"", "8"}) {
        // X names no waypoint and goes; & closes the loop and ends the path, so C goes too. Done
        // writes back AB&, also with module 8 banned, when the dialog has no text_type to show.
        const ChipInfo& chip = openDialog(walk(MoveMode::WAYPOINT, "AXB&C"), bannedModules);
        EXPECT_EQ(shownText("text_waypoints"), "AB");
        EXPECT_EQ(game.tryFind("text_type") == nullptr, *bannedModules != 0);
        tap("button_done");
        EXPECT_EQ(chip, walk(MoveMode::WAYPOINT, "AB&"));
    }
}

TEST_F(WaypointDialogs, LinesFollowTheTaps) {
    // When a pair of waypoints is walked both ways, the two lines are drawn 10 points to either
    // side of the direct one. A and B stand in the same row, so the shift is straight up for A to
    // B and straight down for the way back.
    constexpr Vec2 UP{0, 10};
    openDialog(walk(MoveMode::WAYPOINT));
    tapWaypoints(game, "ABA");
    EXPECT_EQ(marked(), "AB");
    EXPECT_TRUE(lineFrom(placeOf('A') + UP) && lineFrom(placeOf('B') - UP));
    // A tap on the last waypoint takes it back. With the way from B to A gone, the line from A
    // runs straight between the centres again.
    tapWaypoints(game, "A");
    EXPECT_EQ(shownText("text_waypoints"), "AB");
    EXPECT_TRUE(looksLike(lineFrom(placeOf('A')), PathLine::NORMAL));

    // Choice 1 closes the loop, which adds the leg from B to A without another letter; choice 0
    // takes it away again.
    tapChoice(game, BOX_OP, 1);
    EXPECT_TRUE(lineFrom(placeOf('A') + UP) && lineFrom(placeOf('B') - UP));
    tapChoice(game, BOX_OP, 0);
    tapWaypoints(game, "C");
    EXPECT_TRUE(looksLike(lineFrom(placeOf('B')), PathLine::BLOCKED));
    EXPECT_TRUE(looksLike(lineFrom(dialog().minimap()->position() + Vec2{105, 135}), PathLine::START));
    // Robot to A, A to B and B to C. Lines held by another node, such as the one in the
    // blocked-leg note, are not counted.
    EXPECT_EQ(std::ranges::count_if(game.all<PathLine>(),
                                    [&](const PathLine* line) { return line->parent() == dialog().mainPanel(); }),
              3);
    EXPECT_FALSE(game.tryFind("text_guide"));

    tap("button_reset");
    EXPECT_TRUE(game.all<PathLine>().empty());
    EXPECT_EQ(marked(), "");
    EXPECT_TRUE(game.tryFind("text_guide"));
}

TEST_F(WaypointDialogs, ADoublePressOnAWaypointPicksItOnce) {
    openDialog(walk(MoveMode::WAYPOINT));
    const Node& a = *dialog().waypointButton('A');
    game.tap(a);
    // A second tap at once is not taken, or it would remove A again. After HOLD_SECONDS the same
    // tap does remove it.
    game.tap(a);
    EXPECT_EQ(shownText("text_waypoints"), "A");
    game.wait(InputDispatcher::HOLD_SECONDS);
    game.tap(a);
    EXPECT_EQ(shownText("text_waypoints"), "");
}

TEST_F(WaypointDialogs, AStartOutOfSightIsShownBlockedOnEveryLevel) {
    // The robot walks a leg only while it sees the leg's end; from its tile the wall hides C.
    const Vec2 robot = [&] {
        openDialog(walk(MoveMode::WAYPOINT));
        return dialog().minimap()->position() + Vec2{105, 135};
    }();
    // With one waypoint picked, the line looked for is the one from the robot to it. To C it
    // climbs from row 4 to row 7 and meets column 13 at about row 6, where the wall stands; to A
    // the way is clear.
    for (const auto& [first, look] : {std::pair{"C", PathLine::BLOCKED}, std::pair{"A", PathLine::START}}) {
        tap("button_reset");
        tapWaypoints(game, first);
        EXPECT_TRUE(looksLike(lineFrom(robot), look)) << first;
    }
}

/// What a node and its children cover on the screen; a leg is a turned band, of which the box around it counts.
Rect areaOf(const Node& node) {
    Rect area = Driver::rectOf(node);
    // Starts over from the band's four corners, each turned into a screen point; a Rect of no size
    // at each corner is enough to grow the box round them.
    if (const auto* strip = dynamic_cast<const TexturedStrip*>(&node)) {
        const Quad band = strip->quad();
        area = Rect(strip->toWorld(band.topLeft.position), {});
        for (const Vertex& corner : {band.bottomLeft, band.topRight, band.bottomRight})
            area = area.united(Rect(strip->toWorld(corner.position), {}));
    }
    for (const Node* child : node.children())
        if (child->isVisible())
            area = area.united(areaOf(*child));
    return area;
}

// Rectangles that merely touch, or share a strip no wider than 0.01, do not overlap; rounding
// would otherwise fail close neighbours.
bool overlap(const Rect& a, const Rect& b) {
    return a.intersection(b).size.width > 0.01f && a.intersection(b).size.height > 0.01f;
}

// A robot that cannot see the end of its leg walks on and turns at walls until it does; the dialog says so wherever
// the route shows a blocked leg, in a place that covers nothing of the map, its legs or the dialog's controls.
TEST(BlockedLegNote, ShowsWhileALegIsBlockedAndCoversNothing) {
    // The tallest map that the dialog shows: it takes the minimap's whole height. A wall stands between B and C.
    std::vector<std::string> rows(16, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[2] = "#.A......B...#...C.#";
    rows[3] = rows[4] = "#............#.....#";
    rows[5] = "#..1...............#";
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        for (const char* bannedModules : {"", "8"}) {
            SCOPED_TRACE(fmt::format("{}x{}, banned: {}", pixels.width, pixels.height, bannedModules));
            TestLevel level(rows);
            level.robot('1', {.program = program({{walk(MoveMode::WAYPOINT)}})}).property("ban_module", bannedModules);
            BattleDriver game(level.robot('e', {.team = 2}), {.pixels = pixels});
            EditorDriver editor(game);
            editor.open(game.robot(TEAM_PLAYER));
            game.tap(*game.shown<DraggableButton>());
            game.wait(0.25);
            tapChoice(game, BOX_PARAM, numberOf(MoveMode::WAYPOINT));
            dismissGuide(game);

            // From the robot to C, and from B to C, the way is blocked.
            for (const auto& [letters, blocked] :
                 {std::pair{"AB", false}, std::pair{"ABC", true}, std::pair{"", false}, std::pair{"C", true}}) {
                SCOPED_TRACE(letters);
                game.tap("button_reset");
                tapWaypoints(game, letters);
                game.wait(0.2);
                ASSERT_EQ(game.tryFind("text_blocked_leg") != nullptr, blocked);
                if (!blocked)
                    continue;
                const Rect note = areaOf(game.find("text_blocked_leg"));
                const Rect panel = Driver::rectOf(*game.shown<DialogWaypoint>()->mainPanel());
                EXPECT_GE(note.minX(), panel.minX());
                EXPECT_LE(note.maxX(), panel.maxX());
                // The panel can reach below the screen, whose bottom is 0, so the higher of the
                // two limits holds.
                EXPECT_GE(note.minY(), std::max(panel.minY(), 0.0f));
                // The map in its frame, the letters above it, the end choice, and every button and leg.
                std::vector<const Node*> covered{&game.find("node_map"), &game.find("text_waypoints")};
                if (const Node* title = game.tryFind("text_type"))
                    covered.push_back(title);
                const Node& dialog = *game.shown<DialogWaypoint>();
                const auto inDialog = [&](const Node* node) {
                    for (; node; node = node->parent())
                        if (node == &dialog)
                            return true;
                    return false;
                };
                for (const Node* node : game.all<Button>())
                    if (inDialog(node))
                        covered.push_back(node);
                // The line inside the note is part of it and would otherwise count as covered by
                // its own note.
                for (const Node* node : game.all<PathLine>())
                    if (inDialog(node) && node->parent() != game.tryFind("text_blocked_leg"))
                        covered.push_back(node);
                // Guards the loop below, which would check too little if the searches came back
                // short: 2 + 3 + 3 + 1 = 9.
                ASSERT_GE(covered.size(), 9u) << "the map, the letters, three waypoints, three buttons and a leg";
                for (const Node* node : covered)
                    EXPECT_FALSE(overlap(note, areaOf(*node))) << "over " << node->name();
            }
        }
    }
}

TEST_F(WaypointDialogs, EarlyLevelsWarnOfABlockedWayToTheFirstWaypoint) {
    beginCampaign();
    pick(stand);
    for (int press = 0; press < 2; ++press)
        tapChoice(game, BOX_PARAM, numberOf(MoveMode::WAYPOINT));
    dismissGuide(game);
    tapWaypoints(game, "A");
    EXPECT_TRUE(looksLike(game.shown<PathLine>(), PathLine::NORMAL));
    tapWaypoints(game, "AB");
    EXPECT_TRUE(looksLike(game.shown<PathLine>(), PathLine::BLOCKED));
}

TEST_F(WaypointDialogs, TheDistanceDialogEditsInPlaceAndCancelRestores) {
    const ChipInfo stored = when(ConditionId::CHECK_WAYPOINT_DISTANCE, ComparisonOp::OP_LESS_THAN, 50, "A");
    const ChipInfo& chip = openDialog(stored);
    EXPECT_EQ(shownText("text_waypoints"), "A < 8");

    tapWaypoints(game, "D");
    tapChoice(game, BOX_OP, numberOf(ComparisonOp::OP_EQUAL));
    stepSliderTo(game, 3);
    EXPECT_EQ(shownText("text_waypoints"), "D = 3");
    EXPECT_TRUE(dialog().waypointButton('A')->isVisible());
    EXPECT_FALSE(dialog().waypointButton('D')->isVisible());
    const Node& area = game.find("area");
    // The area is placed relative to the minimap, the button relative to the map's parent. Three
    // tiles to either side and the waypoint's own tile make 7 tiles, 210 points.
    EXPECT_EQ(area.position() + dialog().minimap()->position(), placeOf('D'));
    EXPECT_FLOAT_EQ(area.boundingBox().size.width, 7 * 30);

    // A tap in the corner cancels: letter, comparison and number all return to the stored chip,
    // and the editor stays open.
    game.tap(CORNER);
    EXPECT_EQ(chip, stored);
    EXPECT_TRUE(isEditorOpen());

    EXPECT_EQ(DialogWaypointDistance::maxDistance(30, 20), 13);
    EXPECT_EQ(DialogWaypointDistance::maxDistance(3, 7), 2);
    EXPECT_EQ(DialogWaypointDistance::maxDistance(3, 3), 1);
}

// Done on a path closes the parameter editor too, which uncovers the play button. A press that comes while the editor
// fades out is the editor's, however long it is held, and so is its release.
TEST_F(WaypointDialogs, APressWhileTheEditorFadesOutDoesNotReachThePlayButton) {
    for (const double heldSeconds : {0.0, 0.5}) {
        SCOPED_TRACE(testing::Message() << "held for " << heldSeconds << " s");
        openDialog(walk(MoveMode::WAYPOINT, "AB"));
        const Vec2 play = Driver::centerOf(game.find("button_play"));
        game.tap("button_done");
        // If the editor had already gone, the press would rightly reach the play button and the
        // test would say nothing.
        ASSERT_TRUE(isEditorOpen());
        game.pressAtOnce(play);
        game.wait(heldSeconds);
        game.release();
        editor.waitForRest();
        EXPECT_FALSE(isEditorOpen());
        EXPECT_EQ(game.battle().state, BATTLE_EDITING);
    }
}

TEST_F(WaypointDialogs, AGuideClosesOnlyAfterItsFirstRun) {
    game.show(Scene::create());
    for (const TutorialTask task : {TASK_WAYPOINT_MODE, TASK_WAYPOINT_DISTANCE, TASK_ATTACK_MODE}) {
        game.scene().addChild(DialogAnimGuide::create(task));
        // The two waypoint guides have to play through once: a tap after 1 second leaves them
        // open, and 5 more seconds are enough. TASK_ATTACK_MODE has no such wait.
        if (task != TASK_ATTACK_MODE) {
            game.wait(1);
            game.tap(CORNER);
            EXPECT_TRUE(game.shown<DialogAnimGuide>());
            game.wait(5);
        }
        game.wait(InputDispatcher::DELIBERATE_SECONDS);
        game.tap(CORNER);
        EXPECT_FALSE(game.shown<DialogAnimGuide>());
    }
}

} // namespace
} // namespace vq::test
