/*
 * Draws a subject in two passes, first scaled down into snapshot_ and then through the shader into
 * the layer's own texture, which is shown enlarged. The layer is found again by its tag on the
 * host, which is how showOn and fadeInOn avoid adding a second one.
 */
#include "ui/dialogs/BlurLayer.h"

#include "engine/action/Actions.h"
#include "engine/render/Shader.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;

namespace vq {
namespace {

constexpr float ENLARGEMENT = 4;
constexpr float BLUR_RADIUS = 4;
constexpr float SAMPLE_COUNT = 4;
constexpr float FADE_SECONDS = 0.1f;

Shader* createBlurShader(Size size) {
    // The second file is tried only when the first does not load. With neither, the result is null
    // and the sprite is given no shader.
    for (const char* fragmentFile : {"shaders/blur.fsh", "shaders/dark.fsh"}) {
        if (Shader* shader = Shader::load("battle_field_blur", "shaders/hurt_sk.vsh", fragmentFile)) {
            shader->setUniform("resolution", Vec2{size.width, size.height});
            shader->setUniform("blurRadius", BLUR_RADIUS);
            shader->setUniform("sampleNum", SAMPLE_COUNT);
            return shader;
        }
    }
    return nullptr;
}

} // namespace

void BlurLayer::showOn(Node& host) {
    if (!host.childByTag(TAG_BLUR_LAYER))
        addStill(host, host);
}

void BlurLayer::fadeInOn(Node& host, Node& subject) {
    Node* layer = host.childByTag(TAG_BLUR_LAYER);
    if (!layer) {
        layer = addStill(host, subject);
        layer->setOpacity(0);
    }
    // Also cancels the removal queued by fadeOutOf, so a layer caught while leaving stays and
    // fades back in from the opacity it had reached.
    layer->stopAllActions();
    layer->runAction(act::fadeIn(FADE_SECONDS));
}

void BlurLayer::fadeOutOf(Node& host) {
    if (Node* layer = host.childByTag(TAG_BLUR_LAYER)) {
        layer->stopAllActions();
        layer->runAction(act::sequence({act::fadeOut(FADE_SECONDS), act::removeSelf()}));
    }
}

BlurLayer* BlurLayer::addStill(Node& host, Node& subject) {
    BlurLayer* layer = create();
    // The picture is taken before the layer joins the host; otherwise a host that is its own
    // subject would have the layer in its picture.
    layer->refresh(subject);
    host.addChild(layer, Z);
    return layer;
}

bool BlurLayer::init() {
    // Rounded up, so that no strip of the screen is left uncovered.
    const Size size{std::ceil(visibleSize().width / ENLARGEMENT), std::ceil(visibleSize().height / ENLARGEMENT)};
    RenderTexture::init(size);
    sprite()->setAnchor({});
    setScale(ENLARGEMENT);
    setTag(TAG_BLUR_LAYER);

    snapshot_ = RenderTexture::create(size);
    snapshot_->sprite()->setAnchor({});
    snapshot_->sprite()->setShader(createBlurShader(size));
    return true;
}

void BlurLayer::refresh(Node& subject) {
    // A scale of 1/4 fits the screen into the small texture: 1280 by 720 points become 320 by 180.
    snapshot_->capture(subject, Transform::of({}, 0, Vec2{1, 1} / ENLARGEMENT));
    capture(*snapshot_->sprite());
}

} // namespace vq
