/*
 * Turns quads and triangles into batched GL calls. `pass_` holds the target, eye, clips and fades
 * in force, and `applyPass` and `applyClip` carry it over to GL and the batch. Waiting geometry is
 * drawn with the state at the time of the flush, so whatever changes target, view or clip must
 * call `flush` first. Fades are worked into the vertex colours instead and need no flush.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

namespace engine {
namespace {

/// From this many texels to a pixel, plain filtering skips some and the picture sparkles.
constexpr float MIPMAP_FROM = 1.9f;

bool isBlank(const Quad& quad) {
    constexpr Color4 NOTHING{0, 0, 0, 0};
    return quad.topLeft.color == NOTHING && quad.bottomLeft.color == NOTHING && quad.topRight.color == NOTHING &&
           quad.bottomRight.color == NOTHING;
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        // At a share of 0.25, a channel going from 200 to 100 becomes 175.
        return static_cast<std::uint8_t>(std::lround(float(a) + (float(b) - float(a)) * share));
    };
    return {from.position + (to.position - from.position) * share,
            from.uv + (to.uv - from.uv) * share,
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)}};
}

/// False also for a quad without area, or with corners that are not numbers.
bool covers(const Quad& quad, const Rect& area) {
    const Vec2 a = quad.topLeft.position;
    const Vec2 b = quad.bottomLeft.position;
    const Vec2 c = quad.topRight.position;
    const Vec2 d = quad.bottomRight.position;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    // Compares bounding boxes, so a tilted quad may pass without touching the area. The cross
    // product of the diagonals uses all four corners, and one bad coordinate makes it infinite or
    // not a number.
    return std::min(right, area.maxX()) > std::max(left, area.minX()) &&
           std::min(top, area.maxY()) > std::max(bottom, area.minY()) && std::isfinite((d - a).cross(c - b));
}

void setPixelRect(decltype(&glViewport) set, const Rect& pixels) {
    // Rounds the edges and not the size, so that rectangles which share an edge still meet. From
    // 10.4 to 20.6 gives 10 to 21, a width of 11.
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
    // A shader of its own may make something visible from blank vertices, so only the standard one
    // allows skipping them.
    const bool colorDecides = !material.shader && ignoresTransparent(material.blend);
    for (Quad quad : quads) {
        if (colorDecides && isBlank(quad))
            continue;
        for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
            vertex->position = toWorld.apply(vertex->position);
        // `visible` is in world points, so the quad must be transformed first. `isShrunk` and the
        // fades below rely on world positions too.
        if (!covers(quad, pass_.visible))
            continue;
        const bool shrunk = material.texture && isShrunk(quad, *material.texture);
        // Fading scales colours towards zero, which hides a quad only where the blend ignores
        // transparent pixels. Under other blends it is drawn unfaded.
        if (pass_.fades.empty() || !ignoresTransparent(material.blend))
            batch_->addQuad(quad, material, shrunk);
        else
            addFaded(quad, material, shrunk);
    }
}

void Renderer::addFaded(Quad quad, const Material& material, bool shrunk) {
    // Vertex colours change evenly across a quad, and a fade does not: an upright quad is cut where a band begins or
    // ends, so that no pixel beyond a band's edge keeps any light.
    const bool upright = quad.topLeft.position.x == quad.bottomLeft.position.x &&
                         quad.topRight.position.x == quad.bottomRight.position.x &&
                         quad.topLeft.position.y == quad.topRight.position.y &&
                         quad.bottomLeft.position.y == quad.bottomRight.position.y &&
                         quad.topLeft.position.y > quad.bottomLeft.position.y;
    std::vector<float> edges;
    if (upright)
        for (const Fade& band : pass_.fades)
            edges.insert(edges.end(),
                         {band.top, band.top - band.topDepth, band.bottom + band.bottomDepth, band.bottom});
    // From top to bottom, because the loop below cuts pieces off the top of what remains.
    std::sort(edges.begin(), edges.end(), std::greater<>());
    const auto addPiece = [&](Quad piece) {
        for (Vertex* vertex : {&piece.topLeft, &piece.bottomLeft, &piece.topRight, &piece.bottomRight})
            fade(*vertex);
        if (!isBlank(piece))
            batch_->addQuad(piece, material, shrunk);
    };
    // A quad from 100 down to 0 under a band with its top at 90 and a depth of 20 gives three
    // pieces: 100 to 90, which is blank and dropped, 90 to 70, which fades, and 70 to 0.
    for (const float y : edges) {
        const float top = quad.topLeft.position.y;
        const float bottom = quad.bottomLeft.position.y;
        // An edge outside what remains cuts nothing.
        if (y >= top || y <= bottom)
            continue;
        // Measured on what remains and not on the first quad: after the cut at 90, the edge at 70
        // lies at 20/90.
        const float share = (top - y) / (top - bottom);
        Quad upper = quad;
        upper.bottomLeft = between(quad.topLeft, quad.bottomLeft, share);
        upper.bottomRight = between(quad.topRight, quad.bottomRight, share);
        addPiece(upper);
        quad.topLeft = upper.bottomLeft;
        quad.topRight = upper.bottomRight;
    }
    addPiece(quad);
}

bool Renderer::isShrunk(const Quad& quad, const Texture& texture) const {
    // Texels per point from here on. At a pixel scale of 2 the limit is 3.8, so 64 texels across
    // 16 points count as shrunk. Squared lengths below save the roots.
    const float limit = MIPMAP_FROM * pixelScale();
    const auto isDenseTowards = [&](const Vertex& corner) {
        const Vec2 uv = corner.uv - quad.topLeft.uv;
        const Vec2 texels{uv.x * float(texture.pixelWidth()), uv.y * float(texture.pixelHeight())};
        return texels.lengthSquared() > (corner.position - quad.topLeft.position).lengthSquared() * limit * limit;
    };
    // Both directions must be dense; a picture squeezed in one direction only keeps plain
    // filtering.
    return isDenseTowards(quad.topRight) && isDenseTowards(quad.bottomLeft);
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Material& material, const Transform& toWorld) {
    assert(vertices.size() % 3 == 0);
    // Rounded down to a multiple of three so that no triangle is split between chunks: a limit of
    // 1000 would give 999.
    constexpr std::size_t CHUNK = DrawBatch::MAX_VERTICES / 3 * 3;
    if (!pass_.fades.empty() && ignoresTransparent(material.blend)) {
        // Bands lie in world points, so the vertices are transformed here and the batch gets an
        // identity transform. Triangles are faded at their corners only and not cut at the edges
        // of a band.
        std::vector<Vertex> faded(vertices.begin(), vertices.end());
        for (Vertex& vertex : faded) {
            vertex.position = toWorld.apply(vertex.position);
            fade(vertex);
        }
        for (std::size_t first = 0; first < faded.size(); first += CHUNK)
            batch_->addTriangles(std::span(faded).subspan(first, std::min(CHUNK, faded.size() - first)), material, {});
        return;
    }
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
    // Otherwise what was drawn before would land on top of the cleared picture.
    flush();
    const ColorF channels = ColorF::of(premultiplied(color));
    glClearColor(channels.r, channels.g, channels.b, channels.a);
    // GL keeps to the scissor here, so an active clip limits what is cleared.
    glClear(GL_COLOR_BUFFER_BIT);
}

// Each camera draws the scene with its own mask and eye. The default mask comes last, from the
// origin, and so lies on top.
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
    // Cut to what is visible already, so a nested clip can only narrow the outer one. Each entry
    // is complete, and `popClip` just returns to the one before.
    pass_.clips.push_back(pass_.visible.intersection(worldRect));
    applyClip();
}

void Renderer::popClip() {
    assert(!pass_.clips.empty());
    flush();
    pass_.clips.pop_back();
    applyClip();
}

void Renderer::pushFade(const Rect& worldRect, float top, float bottom) {
    // Only the vertical extent counts; a fade runs across the full width.
    pass_.fades.push_back({worldRect.maxY(), top, worldRect.minY(), bottom});
}

void Renderer::popFade() {
    assert(!pass_.fades.empty());
    pass_.fades.pop_back();
}

void Renderer::fade(Vertex& vertex) const {
    const float y = vertex.position.y;
    float kept = 1;
    const auto within = [](float distance, float depth) {
        // A depth of zero means no fade on that side, even beyond the edge.
        return depth > 0 ? std::clamp(distance / depth, 0.0f, 1.0f) : 1.0f;
    };
    // Overlapping bands multiply. Ten points below a top edge with a depth of 20, half is kept.
    for (const Fade& band : pass_.fades)
        kept *= within(band.top - y, band.topDepth) * within(y - band.bottom, band.bottomDepth);
    if (kept >= 1)
        return;
    const auto scaled = [kept](std::uint8_t channel) { return static_cast<std::uint8_t>(std::lround(channel * kept)); };
    // Alpha shrinks with the colours to keep them premultiplied.
    vertex.color = {scaled(vertex.color.r), scaled(vertex.color.g), scaled(vertex.color.b), scaled(vertex.color.a)};
}

Vec2 Renderer::pixelsPerPoint() const {
    const auto& [framebuffer, viewport, size] = pass_.target;
    return {viewport.size.width / size.width, viewport.size.height / size.height};
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 scale = pixelsPerPoint();
    // The pixel grid starts at the eye, so rounding is done relative to it. With two pixels to a
    // point and the eye at 0.25, 10.4 becomes 10.25.
    const Vec2 seen = world - pass_.eye;
    return pass_.eye + Vec2{std::round(seen.x * scale.x) / scale.x, std::round(seen.y * scale.y) / scale.y};
}

void Renderer::beginFrame(const RenderTarget& target) {
    flush();
    // Also drops clips and fades left from the last frame.
    pass_ = {.target = target};
    applyPass();
    clear(Color4::of(colors::BLACK));
    // Comes last so that the flushes above do not count towards the new frame.
    batch_->resetCallCount();
}

void Renderer::drawInto(const RenderTarget& target, const std::function<void()>& draw) {
    flush();
    // The inner pass starts without clips, fades or an eye offset. The outer one is kept on the
    // stack, so calls may be nested.
    Pass outer = std::exchange(pass_, {.target = target});
    applyPass();
    draw();
    // Must come before the outer pass returns, or the last geometry would go to the wrong target.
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
    // Comes last, since the visible area and the scissor follow from the target and the eye.
    applyClip();
}

void Renderer::applyClip() {
    if (pass_.clips.empty()) {
        pass_.visible = {pass_.eye, pass_.target.size};
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    pass_.visible = pass_.clips.back();
    // GL wants the scissor in framebuffer pixels: the eye is subtracted, then points are scaled
    // and the viewport's origin is added. With the eye at 100, a scale of 2 and an origin of 10, a
    // world x of 150 becomes 110.
    const Transform toPixels =
        Transform::of(pass_.target.viewport.origin, 0, pixelsPerPoint()) * Transform::of(-pass_.eye);
    glEnable(GL_SCISSOR_TEST);
    setPixelRect(glScissor, toPixels.bounds(pass_.visible));
}

Renderer& renderer() {
    // Needs a current window, which owns the renderer in use.
    assert(Window::current());
    return Window::current()->renderer();
}

} // namespace engine
