/*
 * Builds small scenes, lets the driver draw them, and compares single pixels, draw call counts and
 * reported problems with expected values. Most tests share the plain drawing fixture, and Painter
 * lets a test call the renderer directly in the middle of a frame. They cover draw order,
 * blending, clips and fades, batching, render textures, cameras, shaders, shapes and the mapping
 * of the window. The last test makes its own drivers, because it needs two windows one after the
 * other.
 */
#include "DrawingTest.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

/// Draws whatever a test tells it to.
class Painter : public Node {
public:
    // The function is kept and runs later, while a frame is drawn, so whatever it captures by
    // reference must live until the last draw.
    bool init(std::function<void(Renderer&)> paint) {
        paint_ = std::move(paint);
        return true;
    }

private:
    void draw(Renderer& renderer, const Transform&) override { paint_(renderer); }

    std::function<void(Renderer&)> paint_;
};

using RendererTest = DrawingTest;

TEST_F(RendererTest, DrawsByZThenArrivalWithNegativeZBehindTheParent) {
    add(square(RED), {0, 0}, 1);
    add(square(GREEN), {50, 0});
    Sprite* parent = add(square(BLUE), {120, 0});
    Sprite* behind = square(WHITE);
    behind->setPosition({100, 50});
    parent->addChild(behind, -1);

    // Red covers x 0 to 100 and green 50 to 150: at 75 the higher z wins although red was added
    // first. At 135 green and blue share a z, so the later one, blue, wins. At 200 the white child
    // lies under its parent, and at 250 it sticks out beyond the parent's edge at 220.
    EXPECT_EQ(driver.pixelAt({75, 50}), RED);
    EXPECT_EQ(driver.pixelAt({110, 50}), GREEN);
    EXPECT_EQ(driver.pixelAt({135, 50}), BLUE);
    EXPECT_EQ(driver.pixelAt({200, 50}), BLUE);
    EXPECT_EQ(driver.pixelAt({250, 50}), WHITE);
}

TEST_F(RendererTest, BlendsByPictureAlphaOpacityTintAndMode) {
    struct Case {
        Color4 picture;
        Color3 tint;
        std::uint8_t opacity;
        BlendMode blend;
        Color4 expected;
    };
    add(ColorLayer::create({0, 0, 200, 255}));
    // NORMAL at alpha 128 gives red 128 and leaves 200 * 127 / 255 = 100 of the blue. CONTRAST
    // multiplies the background by itself, 200 * 200 / 255 = 157, and adds the picture. ADDITIVE
    // with alpha and opacity both at 128 adds a quarter of the red, 64. REPLACE drops the
    // background but still scales red by its alpha.
    for (const Case& test : {Case{{255, 0, 0, 128}, {}, 255, BlendMode::NORMAL, {128, 0, 100}},
                             Case{RED, {}, 128, BlendMode::NORMAL, {128, 0, 100}},
                             Case{WHITE, {255, 128, 0}, 255, BlendMode::NORMAL, {255, 128, 0}},
                             Case{{255, 255, 255, 0}, {}, 255, BlendMode::NORMAL, {0, 0, 200}},
                             Case{RED, {}, 128, BlendMode::CONTRAST, {128, 0, 157}},
                             Case{{255, 0, 0, 0}, {}, 255, BlendMode::CONTRAST, {0, 0, 157}},
                             Case{RED, {}, 255, BlendMode::ADDITIVE, {255, 0, 200}},
                             Case{{255, 0, 0, 128}, {}, 128, BlendMode::ADDITIVE, {64, 0, 200}},
                             Case{{255, 0, 0, 128}, {}, 255, BlendMode::REPLACE, {128, 0, 0}}}) {
        Sprite* sprite = add(square(test.picture));
        sprite->setColor(test.tint);
        sprite->setOpacity(test.opacity);
        sprite->setBlendMode(test.blend);
        EXPECT_THAT(driver.pixelAt({50, 50}), looksLike(test.expected));
        // Without this the next case would blend with this sprite instead of the blue layer.
        sprite->removeFromParent();
    }
}

TEST_F(RendererTest, ClipsNestAndSurviveARenderTextureInBetween) {
    const RefPtr<RenderTexture> texture = RenderTexture::create({50, 50});
    add(make<Painter>([&](Renderer& renderer) {
        renderer.pushClip({100, 100, 200, 200});
        renderer.fillRect({0, 0, 900, 700}, RED, {});
        // This clip spans 200 to 400 and the outer one 100 to 300, so green may appear only where
        // they overlap, from 200 to 300.
        renderer.pushClip({200, 200, 200, 200});
        // Clearing switches to another target and back. The clip from 200 to 300 must not hold
        // back the clear of a 50 pixel texture, and must be in force again for the green fill.
        texture->clear(WHITE);
        renderer.fillRect({0, 0, 900, 700}, GREEN, {});
        renderer.popClip();
        renderer.fillRect({0, 0, 150, 150}, BLUE, {});
        renderer.popClip();
    }));
    // Added after the painter at the same z, so the clear has already run when the texture is
    // drawn.
    add(texture.get(), {600, 600});

    EXPECT_EQ(driver.pixelAt({99.5f, 120}), BLACK);
    EXPECT_EQ(driver.pixelAt({100.5f, 120}), BLUE);
    EXPECT_EQ(driver.pixelAt({199.5f, 250}), RED);
    EXPECT_EQ(driver.pixelAt({299.5f, 299.5f}), GREEN);
    EXPECT_EQ(driver.pixelAt({300.5f, 299.5f}), BLACK);
    EXPECT_EQ(driver.pixelAt({299.5f, 300.5f}), BLACK);
    EXPECT_EQ(driver.pixelAt({600, 600}), WHITE);
}

TEST_F(RendererTest, FadesEvenlyTowardsTheEdgesEvenAcrossALargeQuad) {
    add(make<Painter>([&](Renderer& renderer) {
        // The faded area spans y 100 to 500, with 100 of fade at the top and 50 at the bottom. So
        // y 475 is 25 / 100 bright, 64, and y 125 is 25 / 50 bright, 128.
        renderer.pushFade({0, 100, 900, 400}, 100, 50);
        // The corners of this quad lie outside the faded area, so brightness worked out at the
        // corners and interpolated would be black everywhere. It has to be worked out for each
        // pixel.
        renderer.fillRect({0, 0, 900, 700}, WHITE, {});
        renderer.popFade();
        // Drawn after popFade, so it must stay white at y 520, where the fade would make it black.
        renderer.fillRect({1000, 0, 100, 700}, WHITE, {});
    }));

    EXPECT_EQ(driver.pixelAt({50, 520}), BLACK);
    EXPECT_THAT(driver.pixelAt({50, 475}), looksLike({64, 64, 64}));
    EXPECT_THAT(driver.pixelAt({50, 450}), looksLike({128, 128, 128}));
    EXPECT_THAT(driver.pixelAt({50, 300}), looksLike(WHITE));
    EXPECT_THAT(driver.pixelAt({50, 125}), looksLike({128, 128, 128}));
    EXPECT_EQ(driver.pixelAt({50, 60}), BLACK);
    EXPECT_EQ(driver.pixelAt({1050, 520}), WHITE);
}

TEST_F(RendererTest, GathersOneMaterialIntoOneCallAndSkipsWhatCannotBeSeen) {
    SpriteBatch* batch = add(SpriteBatch::create(Texture::create(quarters(4))));
    for (int i = 0; i < 10'000; ++i)
        batch->addChild(Sprite::create(batch->texture()));
    // Off the screen, fully transparent or of no size: each of these three has another texture
    // than the batch and would cost a further call if it were drawn.
    add(square(RED), {-500, 0});
    add(square(RED))->setOpacity(0);
    add(square(RED))->setScale(0);
    add(Sprite::create(batch->texture()));
    EXPECT_EQ(countDrawCalls(), 1);

    // More than 16-bit indices can name.
    for (int i = 0; i < 7'000; ++i)
        batch->addChild(Sprite::create(batch->texture()));
    add(Sprite::create(batch->texture()), {200, 200})->setScale(25);
    // The 17,002 quads need 68,008 vertices, more than the 65,536 that 16-bit indices reach, so
    // they split in two. The enlarged sprite comes last, so its colour shows that the indices are
    // right after the split.
    EXPECT_EQ(countDrawCalls(), 2);
    EXPECT_THAT(driver.pixelAt({210, 290}), looksLike(RED));
}

TEST_F(RendererTest, ARenderTextureShowsANodeUprightWithoutItsParentsAndStoresItBottomUp) {
    // The parent is far off the screen, so the capture would be empty if it took the parent's
    // position into account.
    Node* parent = add(Node::create(), {5000, 5000});
    Sprite* picture = spriteOf(quarters(100));
    picture->setPosition({50, 50});
    parent->addChild(picture);

    RenderTexture* texture = add(RenderTexture::create({100.7f, 100}), {250, 250});
    texture->capture(*picture);
    // The rectangle starts at the first stored row. It shows blue, the lower left quarter, because
    // the rows are stored from the bottom up.
    add(Sprite::create(texture->texture(), {0, 0, 40, 40}));

    EXPECT_THAT(quartersAt({200, 200}, 100), ElementsAre(RED, GREEN, BLUE, WHITE));
    EXPECT_EQ(driver.pixelAt({20, 20}), BLUE);
}

TEST_F(RendererTest, AUserCameraDrawsItsNodesFirstAndFromItsOwnPlace) {
    add(square(RED), {50, 0});
    add(square(GREEN), {300, 0}, 10)->setCameraMask(Camera::FIRST_USER_MASK);
    EXPECT_EQ(driver.pixelAt({350, 50}), BLACK);

    // The camera at x 300 moves green from 300 to 0. Green and red then overlap from 50 to 100,
    // where red wins in spite of green's z of 10, since the user camera's nodes are drawn first.
    add(Camera::create(), {300, 0});
    EXPECT_EQ(driver.pixelAt({25, 50}), GREEN);
    EXPECT_EQ(driver.pixelAt({75, 50}), RED);
}

TEST_F(RendererTest, EachUserOfAProgramHasItsOwnUniforms) {
    ShaderProgram* program = ShaderProgram::fromSource("masked", R"(
        uniform sampler2D u_texture, u_mask;
        uniform vec2 u_at;
        uniform float u_gain;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, u_at) * u_gain; })");
    Texture* white = Texture::create(Image(100, 100, WHITE));
    Texture* mask = Texture::create(quarters(8));
    // Both shaders share one program. The first reads the red quarter of the mask at gain 0.25,
    // giving 64, the second the green quarter at 0.75, giving 191. Values kept in the program
    // alone would make both sprites alike.
    for (const float x : {0.25f, 0.75f}) {
        Shader* shader = Shader::create(program);
        shader->setUniform("u_mask", mask);
        shader->setUniform("u_at", Vec2{x, 0.25f});
        shader->setUniform("u_gain", x);
        // The program declares no such uniform, and setting it must not disturb the others.
        shader->setUniform("u_absent", 1.0f);
        add(Sprite::create(white), {x * 400, 0})->setShader(shader);
    }
    EXPECT_THAT(driver.pixelAt({150, 50}), looksLike({64, 0, 0}));
    EXPECT_THAT(driver.pixelAt({350, 50}), looksLike({0, 191, 0}));
}

TEST_F(RendererTest, AShaderThatDoesNotBuildIsReportedAndLeavesTheUsualLook) {
    folder.write("good.vsh", "void main() { gl_Position = vec4(0.0); }");
    folder.write("bad.fsh", "void main() { nonsense }");
    add(square(RED))->setShader(Shader::load("bad", "good.vsh", "bad.fsh"));

    EXPECT_EQ(ShaderProgram::load("absent", "good.vsh", "absent.fsh"), nullptr);
    EXPECT_EQ(driver.pixelAt({50, 50}), RED);
    // The order shows that the broken shader is reported before the absent one is loaded, so
    // without waiting for a draw.
    EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr("bad.fsh"), HasSubstr("absent.fsh")));
}

TEST_F(RendererTest, ShapesHaveSmoothEdgesAtAnyScaleAndFollowTheNodesOpacity) {
    DrawNode* shapes = add(DrawNode::create(0.2f));
    shapes->setScale(10);
    shapes->drawSolidCircle({10, 10}, 5, {});
    shapes->drawLine({20, 10.05f}, {30, 10.05f}, {});
    // The corners are given in reverse order and must still span x 400 to 500 and y 100 to 200
    // once scaled by 10.
    shapes->drawSolidRect({50, 20}, {40, 10}, {1, 0, 0, 0.5f});

    EXPECT_THAT(driver.pixelAt({148.5f, 100.5f}), looksLike(WHITE));
    EXPECT_EQ(driver.pixelAt({151.5f, 100.5f}), BLACK);
    // This point is about 50.2 from the centre of a circle of radius 50, so the edge covers it
    // only in part. How much depends on the driver, hence the wide tolerance.
    EXPECT_NEAR(driver.pixelAt({135.5f, 135.5f}).r, 75, 50);
    EXPECT_THAT(driver.pixelAt({250, 100.5f}), looksLike(WHITE));
    // Scaled by 10, the line is 2 pixels wide around y 100.5. Its edge runs through the middle of
    // this pixel and covers half of it.
    EXPECT_THAT(driver.pixelAt({250, 101.5f}), looksLike({128, 128, 128}));
    EXPECT_THAT(driver.pixelAt({450, 150}), looksLike({128, 0, 0}));

    shapes->setOpacity(128);
    EXPECT_THAT(driver.pixelAt({450, 150}), looksLike({64, 0, 0}));
    shapes->clear();
    EXPECT_EQ(countDrawCalls(), 0);
}

TEST_F(RendererTest, AWindowOfAnotherShapeShowsBarsAndStillMapsPoints) {
    frameDriver().setFrameSize({720, 720});
    frameDriver().setDesignHeight(360);
    // The layer reaches far beyond the frame, so black at the sides can only come from the bars.
    // They are (1280 - 720) / 2 = 280 pixels wide.
    add(ColorLayer::create(RED, {9000, 9000}), {-4000, -4000});

    const Image shot = driver.screenshot();
    EXPECT_THAT((std::array{shot.at(279, 9), shot.at(280, 9), shot.at(999, 9), shot.at(1000, 9)}),
                ElementsAre(BLACK, RED, RED, BLACK));
    EXPECT_EQ(Window::current()->toWorld({280, 720}), (Vec2{0, 0}));
    // Window points count y downwards and world points upwards, at 2 pixels to a unit: (1000 -
    // 280) / 2 = 360.
    EXPECT_EQ(Window::current()->toWorld({1000, 0}), (Vec2{360, 360}));
}

TEST(WindowTest, ATextureOutlivesItsWindow) {
    const TempFolder folder;
    const std::string file = folder.write("red.png", Image(50, 50, RED).encodePng());
    // Declared outside the loop, so it survives the first driver and must show its pixels again in
    // the second window.
    RefPtr<Texture> texture;
    for (const Size pixels : {Size{1280, 720}, Size{640, 480}}) {
        Driver driver({.pixels = pixels});
        if (!texture)
            texture = Texture::load(file);
        driver.scene().addChild(Sprite::create(texture));
        EXPECT_EQ(driver.screenshot().width(), pixels.width);
        EXPECT_EQ(driver.pixelAt({10, 10}), RED);
    }
}

} // namespace
} // namespace vq::test
