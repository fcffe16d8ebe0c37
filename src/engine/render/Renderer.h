#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Transform.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Quad.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class DrawBatch;
class Node;
class Shader;
class Texture;

/// How vertices are filled. Consecutive drawings of one material are one draw call.
struct Material {
    Texture* texture = nullptr; ///< Null for plain colour.
    BlendMode blend = BlendMode::NORMAL;
    Shader* shader = nullptr; ///< Null for texture times colour.

    bool operator==(const Material&) const = default;
};

/// A part of a framebuffer, and the points that it shows.
struct RenderTarget {
    unsigned framebuffer = 0;
    Rect viewport; ///< In whole pixels from the lower left corner.
    Size size;     ///< In points.
};

/// Draws in the order it is asked to, gathering what it can into one call. Vertices are copied at once. The window owns
/// it.
class Renderer {
public:
    static constexpr unsigned ALL_CAMERAS = ~0U;

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Quads that are transparent or out of sight cost next to nothing.
    void drawQuads(std::span<const Quad> quads, const Material& material, const Transform& toWorld);
    void drawQuad(const Quad& quad, const Material& material, const Transform& toWorld) {
        drawQuads({&quad, 1}, material, toWorld);
    }
    /// Every three vertices are a triangle.
    void drawTriangles(std::span<const Vertex> vertices, const Material& material, const Transform& toWorld);

    void fillRect(const Rect& rect, Color4 color, const Transform& toWorld);
    /// Covers the whole target with a colour, by its alpha.
    void fillScreen(Color4 color);
    /// Sets every pixel inside the clip to a colour.
    void clear(Color4 color);

    /// Draws the scene through each of its cameras, and then through the default one.
    void drawScene(Node& scene);
    /// A node draws itself only when its camera mask shares a bit with this one.
    [[nodiscard]] unsigned cameraMask() const { return pass_.cameraMask; }

    /// Until the matching `popClip`, draws only inside `worldRect` and every enclosing clip.
    void pushClip(const Rect& worldRect);
    void popClip();
    /// Until the matching `popFade`, what is drawn fades to nothing over `top` points towards the upper edge of
    /// `worldRect` and over `bottom` points towards its lower edge, evenly. It does not clip; an upright quad fades
    /// exactly, a turned one by the height of its corners. Only drawings that cover by their alpha or add their light
    /// fade; the other blend modes draw as they are.
    void pushFade(const Rect& worldRect, float top, float bottom);
    void popFade();
    [[nodiscard]] bool canSee(const Rect& local, const Transform& toWorld) const {
        return toWorld.bounds(local).intersects(pass_.visible);
    }

    /// Pixels of the target to a point of the world.
    [[nodiscard]] float pixelScale() const { return pass_.target.viewport.size.height / pass_.target.size.height; }
    /// The nearest corner between pixels.
    [[nodiscard]] Vec2 snapToPixel(Vec2 world) const;

    /// Starts a frame on a cleared framebuffer and resets the counter.
    void beginFrame(const RenderTarget& target);
    /// Sends what `draw` draws to another target, unclipped and for all cameras. May be called at any moment.
    void drawInto(const RenderTarget& target, const std::function<void()>& draw);
    /// Sends what has been gathered.
    void flush();

    /// Since the frame began, counting what is still gathered.
    [[nodiscard]] int drawCallCount() const;

private:
    /// Heights in the world.
    struct Fade {
        float top = 0;
        float topDepth = 0;
        float bottom = 0;
        float bottomDepth = 0;
    };

    struct Pass {
        RenderTarget target{0, {0, 0, 1, 1}, {1, 1}};
        Vec2 eye; ///< The world point at the target's lower left corner.
        unsigned cameraMask = ALL_CAMERAS;
        std::vector<Rect> clips;
        std::vector<Fade> fades;
        Rect visible;
    };

    [[nodiscard]] Vec2 pixelsPerPoint() const;
    void applyPass();
    void applyClip();
    void visitThrough(Node& scene, unsigned cameraMask, Vec2 eye);
    void addFaded(Quad quad, const Material& material, bool shrunk);
    /// Scales a vertex in the world by the fades it lies in.
    void fade(Vertex& vertex) const;
    [[nodiscard]] bool isShrunk(const Quad& quad, const Texture& texture) const;

    std::unique_ptr<DrawBatch> batch_;
    Pass pass_;
};

/// The open window's renderer.
Renderer& renderer();

} // namespace engine
