/*
 * Poses a skeleton at several moments of its animations and lays the poses out in a captioned
 * grid, which is saved page by page. momentsOf() builds all the poses first, because their common
 * bounds decide the one scale and cell size used on each page. The driver is created before the
 * poses and outlives them.
 */
#include "ContactSheet.h"

#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

namespace vq::gallery {
namespace {

using namespace engine;

constexpr int MOMENTS = 8;
constexpr float CAPTION_HEIGHT = 16;
constexpr float LARGEST_SCALE = 1.5f;
/// Skeletons wider than this get two rows for an animation.
constexpr float WIDE = 300;
constexpr Color4 BACKGROUND{30, 62, 104, 255};

// The RefPtr keeps a skeleton alive before its page is built and after the scene drops it for the
// next one.
struct Moment {
    RefPtr<SkeletonNode> skeleton;
    std::string caption;
};

// An empty `only` is found in every name, so it selects all the animations.
std::vector<Moment> momentsOf(const std::string& stem, std::string_view only) {
    std::vector<Moment> moments;
    for (const std::string& animation : SkeletonNode::create(stem)->animationNames()) {
        if (animation.find(only) == std::string::npos)
            continue;
        for (int i = 0; i < MOMENTS; ++i) {
            SkeletonNode* skeleton = SkeletonNode::create(stem);
            // The moments start at 0 and stop one step short of the end: an animation of 2 seconds
            // is shown at 0, 0.25 and so on up to 1.75.
            const float time = skeleton->duration(animation) * static_cast<float>(i) / MOMENTS;
            skeleton->setAnimation(animation, SkeletonNode::Play::ONCE);
            skeleton->update(time);
            // Time stops only once update() has brought the pose to its moment. The pose then
            // holds while pages are drawn.
            skeleton->setTimeScale(0);
            moments.push_back({skeleton, fmt::format("{} {:.2f}", animation, time)});
        }
    }
    return moments;
}

} // namespace

void saveContactSheets(const test::DriverOptions& options, const std::string& stem, std::string_view only,
                       const std::string& outFolder) {
    test::Driver driver(options);
    const std::vector<Moment> moments = momentsOf(stem, only);
    // Starting from a unit box keeps the width and height above zero for the divisions below, even
    // when no animation matched.
    Rect reach{0, 0, 1, 1};
    for (const Moment& moment : moments)
        reach = reach.united(moment.skeleton->poseBox());

    const Size page = driver.scene().contentSize();
    const std::size_t columns = reach.size.width > WIDE ? MOMENTS / 2 : MOMENTS;
    const float cellWidth = page.width / static_cast<float>(columns);
    // The last bound keeps a cell within half the page, so that two rows fit. On a page of 1280 by
    // 720, a reach of 200 by 172 gives cells 160 wide and a scale of 0.8, so cells are 153.6 high
    // and 4 rows of 8 fit.
    const float scale =
        std::min({LARGEST_SCALE, cellWidth / reach.size.width, (page.height / 2 - CAPTION_HEIGHT) / reach.size.height});
    const float cellHeight = reach.size.height * scale + CAPTION_HEIGHT;
    const std::size_t perPage = columns * static_cast<std::size_t>(page.height / cellHeight);

    for (std::size_t first = 0; first < moments.size(); first += perPage) {
        Scene& scene = driver.scene();
        scene.removeAllChildren();
        scene.addChild(ColorLayer::create(BACKGROUND));
        for (std::size_t i = 0; i < perPage && first + i < moments.size(); ++i) {
            const auto& [skeleton, caption] = moments[first + i];
            const std::size_t row = i / columns;
            // The middle of the cell's top edge. Heights grow upwards, so later rows are
            // subtracted from the page height.
            const Vec2 top{(static_cast<float>(i % columns) + 0.5f) * cellWidth,
                           page.height - static_cast<float>(row) * cellHeight};
            Label* label = Label::create(caption, "fonts/xolonium.ttf", CAPTION_HEIGHT - 4);
            label->setPosition(top - Vec2{0, CAPTION_HEIGHT / 2});
            scene.addChild(label, 1);
            skeleton->setScale(scale);
            // Puts the top middle of the common reach just under the caption. Using the common
            // box, not the pose's own, keeps movement between moments visible.
            skeleton->setPosition(top - Vec2{0, CAPTION_HEIGHT} - Vec2{reach.center().x, reach.maxY()} * scale);
            scene.addChild(skeleton);
        }
        driver.saveScreenshot(fmt::format("{}/{}_{}.png", outFolder, files::nameOf(stem), first / perPage + 1));
    }
}

} // namespace vq::gallery
