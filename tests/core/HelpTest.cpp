#include "CoreFixture.h"
#include "engine/io/Json.h"

namespace vq::test {
namespace {

class Help : public CoreFixture {
protected:
    Help() {
        resources.write("help/help_en.json", R"([{"title":"A","content":[{"a": 1}],"say":"hi","type":2,"emoji":3},)"
                                             R"({"title":"B","task_id":4},{"title":"C"},{"title":"D","task_id":6}])");
        reload();
        data().maxHelpIndex = 3;
        data().loadHelpTerms();
    }
};

TEST_F(Help, aMapLoadsOnlyItsTopics) {
    EXPECT_EQ(data().helpItemCount, 4);
    ASSERT_EQ(data().helpTerms.size(), 3u);
    EXPECT_EQ(data().helpTerms[0].content, R"([{"a":1}])");
    EXPECT_EQ(data().helpTerms[1].content, "null");

    data().maxHelpIndex = 0;
    data().loadHelpTerms();
    EXPECT_EQ(data().helpTerms.size(), 1u);
}

TEST_F(Help, aTopicIsDoneOnceReadAndTried) {
    EXPECT_EQ(data().getUndoneHelpAmount(), 3);
    for (const int index : {2, 0, 1, 1, 4, -1})
        data().setHelpItemRead(index);
    EXPECT_EQ(data().readHelpCount, 3);
    EXPECT_EQ(data().getUndoneHelpAmount(), 1);
    EXPECT_EQ(data().getUndoneTaskId(), TASK_START_BATTLE);
    EXPECT_FALSE(data().isHelpItemDone(1));

    data().setTaskDone(TASK_START_BATTLE);
    data().setHelpIndex(2);
    EXPECT_TRUE(data().isHelpItemDone(1));
    EXPECT_EQ(data().getUndoneHelpAmount(), 0);
    EXPECT_EQ(data().getUndoneTaskId(), TASK_NONE);
    EXPECT_EQ(saved("help.json"),
              R"({"read_help":[{"id":0},{"id":1},{"id":2}],"done_task":[{"id":4}],"help_index":2})");

    reload();
    EXPECT_EQ(data().readHelpCount, 3);
    EXPECT_EQ(data().helpIndex, 2);
    EXPECT_TRUE(data().isHelpItemDone(2)) << "read, though no topic is loaded";
    EXPECT_FALSE(data().isHelpItemDone(3));
}

TEST_F(Help, playerLevelsAskForNoTasks) {
    data().setHelpItemRead(1);
    data().playerLevelMode = true;
    data().setHelpItemRead(0);
    EXPECT_TRUE(data().isHelpItemRead(0) && data().isHelpItemDone(1));
    EXPECT_EQ(data().getUndoneTaskId(), TASK_NONE);
    EXPECT_EQ(data().getUndoneHelpAmount(), 2);
}

TEST(EmojiGrids, areReadUpToARepeatedId) {
    const auto file = engine::Json::parse(R"([{"id":3,"data":"1, 0,x,2"},{"id":150},{"id":40},{"id":3},{"id":50}])");
    const auto grids = readEmojiGrids(file.root());
    EXPECT_EQ(grids.size(), 3u);
    EXPECT_EQ(grids.at(3), (EmojiGrid{1, 0, 0, 2}));
    EXPECT_EQ(highestOrdinaryEmojiId(grids), 40);
}

} // namespace
} // namespace vq::test
