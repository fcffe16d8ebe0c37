/*
 * Shows pictures from files and from memory and checks the pixels, sizes and problems that result.
 * The fixture writes a four-coloured sheet and a list of three named frames, which go through the
 * frame and texture caches to sprites, nine-slices and progress bars. Other tests compare two ways
 * of drawing the same picture, pixel by pixel, or feed in damaged files. Smaller copies and the
 * quad atlas are also tested without a window.
 */
#include "DrawingTest.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/QuadAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePixels.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

class SpriteTest : public DrawingTest {
protected:
    explicit SpriteTest(Size pixels = {1280, 720}) : DrawingTest(pixels) {
        frameDriver().setDesignHeight(720);
        // The content is a PNG in spite of the name, so each test that uses the sheet also relies
        // on the format being told from the bytes.
        folder.write("art/sheet.pvr.ccz", quarters(100).encodePng());
        folder.write("art/sheet.plist", R"({"texture": "sheet.pvr.ccz",
            "frames": {"red": [0, 0, 50, 50], "green": [50, 0, 50, 50], "blue": [0, 50, 50, 50]}})");
    }
};

TEST_F(SpriteTest, ShowsItsPictureUprightFlippedOrRepeated) {
    Sprite* sprite = add(Sprite::create("art/sheet.pvr.ccz"));
    EXPECT_THAT(quartersAt({}, 100), ElementsAre(RED, GREEN, BLUE, WHITE));
    sprite->setFlippedX(true);
    EXPECT_THAT(quartersAt({}, 100), ElementsAre(GREEN, RED, WHITE, BLUE));
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    EXPECT_THAT(quartersAt({}, 100), ElementsAre(BLUE, WHITE, RED, GREEN));

    sprite->setFlippedY(false);
    sprite->texture()->setWrap(Texture::Wrap::REPEAT);
    // A rectangle of 300 by 200 on a 100 pixel picture repeats it three times across and twice
    // down. The check looks at the last copy in the bottom row.
    sprite->setTextureRect({0, 0, 300, 200});
    EXPECT_THAT(quartersAt({200, 0}, 100), ElementsAre(RED, GREEN, BLUE, WHITE));
}

TEST_F(SpriteTest, PlaysTheFramesOfASheetAndKeepsTheLast) {
    ASSERT_TRUE(frameCache().addSheet("art/sheet.plist"));
    Sprite* sprite = add(Sprite::create());
    sprite->runAction(
        animateFrames({SpriteFrame::named("green"), SpriteFrame::named("red"), SpriteFrame::named("blue")}, 1));
    // Half a second puts each sample in the middle of a frame's second: 0.5 green, 1.5 red, 2.5
    // blue, and 3.5 after the end, where blue must stay.
    driver.wait(0.5);
    for (const Color4 expected : {GREEN, RED, BLUE, BLUE}) {
        EXPECT_EQ(driver.pixelAt({25, 25}), expected);
        driver.wait(1);
    }
    EXPECT_EQ(sprite->contentSize(), (Size{50, 50}));
}

TEST_F(SpriteTest, CachesDropOnlyWhatNothingShows) {
    const auto purge = [this] {
        driver.step();
        // Frames are purged before textures: a cached frame that held the sheet's texture would
        // otherwise keep it in use.
        frameCache().removeUnused();
        textureCache().removeUnused();
    };
    frameCache().addSheet("art/sheet.plist");
    Sprite* sprite = add(Sprite::fromFrame("red"));
    purge();
    // Only red is shown, yet blue must stay as well: one frame in use keeps its whole sheet.
    EXPECT_NE(frameCache().find("blue"), nullptr);
    EXPECT_EQ(Texture::load("art/sheet.pvr.ccz"), sprite->texture());

    sprite->removeFromParent();
    purge();
    EXPECT_EQ(frameCache().find("blue"), nullptr);
    EXPECT_EQ(textureCache().size(), 0U);
}

TEST_F(SpriteTest, APictureIsToldByItsContentAndMayBeAJpeg) {
    // JPEG data under a PNG name: a loader that went by the extension would fail here.
    folder.write("photo.png", files::read(sourcePath("tests/engine/fixtures/picture.jpg")).value());
    EXPECT_EQ(add(Sprite::create("photo.png"))->contentSize(), (Size{16, 8}));
    EXPECT_THAT(driver.pixelAt({8, 4}), looksLike({200, 50, 20}));
}

TEST_F(SpriteTest, BadPicturesAndSheetsAreReportedAndShowNothing) {
    const std::string png = quarters(64).encodePng();
    std::string huge = png;
    // In a PNG the width starts at byte 16 and the height at byte 20, high byte first. Setting the
    // second byte of each adds 65,536, so 64 becomes 65,600. The size has to be refused before
    // memory is set aside for the pixels.
    huge[17] = huge[21] = 1;
    folder.write("cut.png", png.substr(0, png.size() / 2));
    folder.write("huge.png", huge);
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    folder.write("huge.jpg", std::string("\xFF\xD8\xFF\xE0\0\2\xFF\xC0\0\x11\x08\xF0\0\xF0\0", 15));
    folder.write("text.png", "not a picture");
    for (const auto& [file, reason] : {std::pair{"absent.png", "missing"},
                                       {"cut.png", "damaged"},
                                       {"huge.png", "too large"},
                                       {"huge.jpg", "too large"},
                                       {"text.png", "not a PNG"}}) {
        // A bad file still gives a node, only one without size. These nodes stay in the scene, so
        // the final count of draw calls covers them too.
        EXPECT_EQ(add(Sprite::create(file))->contentSize(), Size{});
        EXPECT_THAT(driver.takeProblems(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
    }

    folder.write("cut.plist", R"({"texture": "art/)");
    EXPECT_FALSE(frameCache().addSheet("cut.plist"));
    add(Sprite::fromFrame("absent"));
    EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr("cut.plist"), HasSubstr("absent")));
    EXPECT_EQ(countDrawCalls(), 0);
}

TEST_F(SpriteTest, ALargePictureHasItsSizeAtOnceAndItsPixelsOrItsDamageWhenDrawn) {
    const std::string png = quarters(400).encodePng();
    folder.write("large.png", png);
    folder.write("cut.png", png.substr(0, png.size() / 2));
    EXPECT_EQ(add(Sprite::create("large.png"))->contentSize(), (Size{400, 400}));
    // Half a file still has its header, so creating the sprite succeeds and the damage comes out
    // at the first draw. It lies on top of the good picture and must not hide it.
    add(Sprite::create("cut.png"));
    EXPECT_THAT(quartersAt({}, 400), ElementsAre(RED, GREEN, BLUE, WHITE));
    EXPECT_THAT(driver.takeProblems(), ElementsAre(AllOf(HasSubstr("cut.png"), HasSubstr("damaged"))));

    // Loaded by its full path, the same file is checked at once: the result is null and no draw is
    // needed for the report.
    EXPECT_EQ(Texture::load(files::resolve("cut.png")), nullptr) << "a download's damage is known at once";
    EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(SpriteTest, FineDetailShownSmallAveragesOutInsteadOfSparkling) {
    Image stripes(240, 240, BLACK);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; x += 4)
            stripes.at(x, y) = WHITE;
    add(spriteOf(stripes))->setScale(0.2f);

    const Image shot = driver.screenshot();
    // One column in four is white, so the average is 255 / 4 = 64. At a scale of 0.2 a screen
    // pixel spans 5 columns, and reading single ones would give a mix of black and white. The
    // outermost pixels are left out because they blend with the background.
    for (int x = 2; x < 46; ++x)
        ASSERT_THAT(shot.at(x, 700), looksLike({64, 64, 64})) << x;
}

TEST_F(SpriteTest, ShownSmallAPictureOfAnySizeLooksAsWithTheDriversOwnSmallerCopies) {
    // The heights are 178 and 183, so the sides turn odd at different steps of the halving, where
    // rounding could make the two ways differ.
    for (const int side : {240, 245}) {
        Image picture(side, side - 62);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.at(x, y) = {static_cast<std::uint8_t>((x * 7) ^ (y * 3)), static_cast<std::uint8_t>(x * y),
                                    static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(128 + (x + y) % 128)};
        Sprite* sprite = add(spriteOf(picture), {10, 10});
        sprite->setScale(0.3f);
        const Image ours = driver.screenshot();

        // Written after it is made, a texture has its smaller copies made by the driver.
        auto* written = make<Texture>(picture.width(), picture.height(), Size{float(side), float(side - 62)});
        written->setMipmapped(true);
        // The sprite has its own copy of the picture, so this changes only what is written next.
        // Both textures must hold premultiplied colours to be comparable.
        for (Color4& pixel : picture.pixels())
            pixel = premultiplied(pixel);
        written->write(0, 0, picture);
        sprite->setTexture(written);
        const Image drivers = driver.screenshot();
        EXPECT_TRUE(std::ranges::equal(ours.pixels(), drivers.pixels(), [](Color4 a, Color4 b) {
            return isNear(a, b);
        })) << side;
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, APictureSentToTheDriverBandByBandShowsWhole) {
    Sprite* sprite = add(spriteOf(quarters(1024)));
    sprite->setScale(0.5f);
    int calls = 1;
    // The deadline has already passed at each call, so a call sends as little as it can. It must
    // still send something, or this loop would not end.
    while (!sprite->texture()->uploadBefore(std::chrono::steady_clock::now()))
        ++calls;
    EXPECT_GT(calls, 1);
    EXPECT_THAT(quartersAt({}, 512), ElementsAre(RED, GREEN, BLUE, WHITE));

    // One partly sent is finished when it is drawn.
    sprite->setTexture(Texture::create(quarters(1024)));
    // A single call leaves the picture partly sent, as the count above shows, and drawing has to
    // send the rest.
    sprite->texture()->uploadBefore(std::chrono::steady_clock::now());
    EXPECT_THAT(quartersAt({}, 512), ElementsAre(RED, GREEN, BLUE, WHITE));
}

TEST(TexturePixelsTest, SmallerCopiesHalveRoundingDownToAPixel) {
    const auto sizesOf = [](int width, int height) {
        TexturePixels pixels{.image = Image(width, height)};
        pixels.makeMipmaps();
        std::vector<std::pair<int, int>> sizes;
        for (const Image& level : pixels.mipmaps)
            sizes.emplace_back(level.width(), level.height());
        return sizes;
    };
    // The list leaves out the full picture. From 5 by 3 come 2 by 1 and then 1 by 1, and a side
    // that has reached 1 stays there while the other goes on halving.
    EXPECT_THAT(sizesOf(5, 3), ElementsAre(std::pair(2, 1), std::pair(1, 1)));
    EXPECT_THAT(sizesOf(1, 4), ElementsAre(std::pair(1, 2), std::pair(1, 1)));
    EXPECT_THAT(sizesOf(1, 1), ElementsAre());
}

TEST_F(SpriteTest, SkippingTheEmptyPartsOfAPictureChangesNoPixel) {
    // The ring is translucent, so parts that overlapped would blend twice and gaps would show the
    // background. The uneven position, the scale and the flip make such seams likelier to show.
    Image ring(500, 400);
    for (int y = 0; y < ring.height(); ++y)
        for (int x = 0; x < ring.width(); ++x)
            if (std::abs(Vec2{float(x), float(y)}.distance({200, 150}) - 180) < 30)
                ring.at(x, y) = {200, 100, 50, 60};
    Sprite* sprite = add(spriteOf(ring), {10.3f, 20.6f});
    sprite->setScale(1.37f);
    sprite->setFlippedX(true);
    // Without covered parts both screenshots would be drawn the same way and the comparison would
    // prove nothing.
    ASSERT_FALSE(sprite->texture()->coveredParts().empty());
    const Image inParts = driver.screenshot();

    // A rectangle just short of the full height no longer counts as the whole picture, so it is
    // drawn in one piece.
    sprite->setTextureRect({0, 0, 500, 399.999f});
    const Image whole = driver.screenshot();
    EXPECT_TRUE(std::ranges::equal(inParts.pixels(), whole.pixels(), [](Color4 a, Color4 b) { return isNear(a, b); }));
}

TEST_F(SpriteTest, NineSlicesKeepTheirCornersUnlessPlain) {
    auto* sprite = add(NineSliceSprite::create("art/sheet.pvr.ccz"));
    // The stretched middle starts at 60, 10 from the top left and is 10 by 10, which leaves a
    // lower left corner of 60 by 80. That corner keeps its size, so the colours still change at 50
    // although the sprite is 400 wide.
    sprite->setCapInsets({60, 10, 10, 10});
    sprite->setContentSize({400, 400});
    EXPECT_THAT(quartersAt({0, 0}, 100), ElementsAre(RED, GREEN, BLUE, WHITE));

    sprite->setSliced(false);
    EXPECT_THAT(quartersAt({150, 150}, 100), ElementsAre(RED, GREEN, BLUE, WHITE));
    sprite->setGray(true);
    // This is the green quarter, and gray weighs green at about 0.715: 255 * 0.715 = 182.
    EXPECT_THAT(driver.pixelAt({300, 300}), looksLike({182, 182, 182}));

    sprite->setGray(false);
    sprite->setSliced(true);
    sprite->setCapInsets({45, 45, 10, 10});
    // The corners need 45 + 45 = 90 but have only 40, so they must shrink together and not stick
    // out.
    sprite->setContentSize({40, 40});
    EXPECT_THAT(quartersAt({}, 40), ElementsAre(RED, GREEN, BLUE, WHITE));
    EXPECT_EQ(driver.pixelAt({42, 42}), BLACK);
}

TEST_F(SpriteTest, AProgressBarCutsItsPictureRatherThanSqueezingIt) {
    ProgressBar* bar = add(ProgressBar::create("art/sheet.pvr.ccz"));
    bar->setPercent(50);
    EXPECT_THAT(quartersAt({}, 100), ElementsAre(RED, BLACK, BLUE, BLACK));
    // Squeezed to half its width, the picture would already be green at 45.
    EXPECT_EQ(driver.pixelAt({45, 75}), RED);

    bar->setPercent(250);
    EXPECT_EQ(bar->percent(), 100);
}

class LargeWindowSpriteTest : public SpriteTest {
protected:
    LargeWindowSpriteTest() : SpriteTest({2560, 1440}) {}
};

TEST_F(LargeWindowSpriteTest, ADoubleSizePictureStandsInAtTheSameSizeInPoints) {
    Image doubled = quarters(200);
    // Flipped, the double picture has white where the plain one has green, so the colour tells
    // which file was used.
    doubled.flipVertically();
    folder.write("art/sheet@2x.pvr.ccz", doubled.encodePng());
    frameCache().addSheet("art/sheet.plist");

    EXPECT_EQ(add(Sprite::fromFrame("green"))->texture()->size(), (Size{100, 100}));
    EXPECT_EQ(driver.pixelAt({48, 2}), WHITE);
    // With 1440 pixels for a height of 720, a point is 2 pixels. The frame is still 50 points
    // wide, so 52 lies outside it.
    EXPECT_EQ(driver.pixelAt({52, 2}), BLACK);
}

TEST(QuadAtlasTest, KeepsRunsInOrderAndGrowsExactly) {
    QuadAtlas atlas(nullptr, 4);
    atlas.insert(0, 5);
    // The atlas grows from 4 to just the 5 it needs, not to some larger reserve.
    EXPECT_EQ(atlas.capacity(), 5U);
    for (int i = 0; i < 5; ++i)
        atlas.quads()[i].topLeft.position.x = float(i + 1);
    const auto order = [&] {
        std::string digits;
        for (const Quad& quad : atlas.quads())
            digits += fmt::format("{}", quad.topLeft.position.x);
        return digits;
    };

    // The target index counts after the run has been taken out: 12 leaves 345 and goes back in at
    // 3, giving 34512.
    atlas.move(0, 2, 3);
    EXPECT_EQ(order(), "34512");
    atlas.move(2, 2, 0);
    EXPECT_EQ(order(), "51342");
    atlas.remove(1, 2);
    atlas.insert(2, 1);
    // Removing two at 1 leaves 542, and the quad inserted at 2 starts out at zero.
    EXPECT_EQ(order(), "5402");
}

} // namespace
} // namespace vq::test
