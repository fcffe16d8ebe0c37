#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>

#include <cassert>

namespace engine {
namespace {

/// From this many texels to a pixel, plain filtering skips some and the picture sparkles.
constexpr float MIPMAP_FROM = 1.9f;

bool isBlank(const Quad& quad) {
    constexpr Color4 NOTHING{0, 0, 0, 0};
    return quad.topLeft.color == NOTHING && quad.bottomLeft.color == NOTHING && quad.topRight.color == NOTHING &&
           quad.bottomRight.color == NOTHING;
}

/// False also for a quad without area, or with corners that are not numbers.
bool covers(const Quad& quad, const Rect& area) {
    const Vec2 a = quad.topLeft.position;
    const Vec2 b = quad.bottomLeft.position;
    const Vec2 c = quad.topRight.position;
    const Vec2 d = quad.bottomRight.position;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return std::min(right, area.maxX()) > std::max(left, area.minX()) &&
           std::min(top, area.maxY()) > std::max(bottom, area.minY()) && std::isfinite((d - a).cross(c - b));
}

void setPixelRect(decltype(&glViewport) set, const Rect& pixels) {
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(pixels.minX()), whole(pixels.minY()), whole(pixels.maxX()) - whole(pixels.minX()),
        whole(pixels.maxY()) - whole(pixels.minY()));
}

} // namespace

Renderer::Renderer() : batch_(std::make_unique<DrawBatch>()) {
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material, const Transform& toWorld) {
    const bool colorDecides = !material.shader && ignoresTransparent(material.blend);
    for (Quad quad : quads) {
        if (colorDecides && isBlank(quad))
            continue;
        for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
            vertex->position = toWorld.apply(vertex->position);
        if (covers(quad, pass_.visible))
            batch_->addQuad(quad, material, material.texture && isShrunk(quad, *material.texture));
    }
}

bool Renderer::isShrunk(const Quad& quad, const Texture& texture) const {
    const float limit = MIPMAP_FROM * pixelScale();
    const auto isDenseTowards = [&](const Vertex& corner) {
        const Vec2 uv = corner.uv - quad.topLeft.uv;
        const Vec2 texels{uv.x * float(texture.pixelWidth()), uv.y * float(texture.pixelHeight())};
        return texels.lengthSquared() > (corner.position - quad.topLeft.position).lengthSquared() * limit * limit;
    };
    return isDenseTowards(quad.topRight) && isDenseTowards(quad.bottomLeft);
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Material& material, const Transform& toWorld) {
    assert(vertices.size() % 3 == 0);
    constexpr std::size_t CHUNK = DrawBatch::MAX_VERTICES / 3 * 3;
    for (std::size_t first = 0; first < vertices.size(); first += CHUNK)
        batch_->addTriangles(vertices.subspan(first, std::min(CHUNK, vertices.size() - first)), material, toWorld);
}

void Renderer::fillRect(const Rect& rect, Color4 color, const Transform& toWorld) {
    drawQuad(Quad::of(rect, {}, premultiplied(color)), {}, toWorld);
}

void Renderer::fillScreen(Color4 color) {
    fillRect(pass_.visible, color, {});
}

void Renderer::clear(Color4 color) {
    flush();
    const ColorF channels = ColorF::of(premultiplied(color));
    glClearColor(channels.r, channels.g, channels.b, channels.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawScene(Node& scene) {
    for (const Camera* camera : Camera::allIn(scene))
        visitThrough(scene, camera->mask(), camera->toWorld({}));
    visitThrough(scene, Node::DEFAULT_CAMERA_MASK, {});
}

void Renderer::visitThrough(Node& scene, unsigned cameraMask, Vec2 eye) {
    flush();
    pass_.cameraMask = cameraMask;
    pass_.eye = eye;
    applyPass();
    scene.visit(*this, {});
}

void Renderer::pushClip(const Rect& worldRect) {
    flush();
    pass_.clips.push_back(pass_.visible.intersection(worldRect));
    applyClip();
}

void Renderer::popClip() {
    assert(!pass_.clips.empty());
    flush();
    pass_.clips.pop_back();
    applyClip();
}

Vec2 Renderer::pixelsPerPoint() const {
    const auto& [framebuffer, viewport, size] = pass_.target;
    return {viewport.size.width / size.width, viewport.size.height / size.height};
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 scale = pixelsPerPoint();
    const Vec2 seen = world - pass_.eye;
    return pass_.eye + Vec2{std::round(seen.x * scale.x) / scale.x, std::round(seen.y * scale.y) / scale.y};
}

void Renderer::beginFrame(const RenderTarget& target) {
    flush();
    pass_ = {.target = target};
    applyPass();
    clear(Color4::of(colors::BLACK));
    batch_->resetCallCount();
}

void Renderer::drawInto(const RenderTarget& target, const std::function<void()>& draw) {
    flush();
    Pass outer = std::exchange(pass_, {.target = target});
    applyPass();
    draw();
    flush();
    pass_ = std::move(outer);
    applyPass();
}

void Renderer::flush() {
    batch_->flush();
}

int Renderer::drawCallCount() const {
    return batch_->callCount();
}

void Renderer::applyPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, pass_.target.framebuffer);
    setPixelRect(glViewport, pass_.target.viewport);
    batch_->setView({pass_.eye, pass_.target.size});
    applyClip();
}

void Renderer::applyClip() {
    if (pass_.clips.empty()) {
        pass_.visible = {pass_.eye, pass_.target.size};
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    pass_.visible = pass_.clips.back();
    const Transform toPixels =
        Transform::of(pass_.target.viewport.origin, 0, pixelsPerPoint()) * Transform::of(-pass_.eye);
    glEnable(GL_SCISSOR_TEST);
    setPixelRect(glScissor, toPixels.bounds(pass_.visible));
}

Renderer& renderer() {
    assert(Window::current());
    return Window::current()->renderer();
}

} // namespace engine
