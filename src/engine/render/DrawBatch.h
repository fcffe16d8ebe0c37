#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <array>
#include <vector>

namespace engine {

/// The renderer's next draw call: the world-space triangles of one material, sent when the material changes.
class DrawBatch {
public:
    /// As many as 16-bit indices can name.
    static constexpr std::size_t MAX_VERTICES = 1 << 16;

    /// `view` is the part of the world that fills the viewport. Flush first.
    void setView(const Rect& view);

    /// `shrunk` says that the texture is shown much smaller than it is.
    void addQuad(const Quad& quad, const Material& material, bool shrunk);
    /// Every three vertices are a triangle.
    void addTriangles(std::span<const Vertex> vertices, const Material& material, const Transform& toWorld);
    void flush();

    [[nodiscard]] int callCount() const { return calls_ + (indices_.empty() ? 0 : 1); }
    void resetCallCount() { calls_ = 0; }

private:
    /// What is known of all the vertices, and lets a cheaper way of drawing give the same picture.
    struct Traits {
        bool opaque = false;
        bool untinted = false;
        bool shrunk = false;
    };

    [[nodiscard]] Traits findTraits() const;
    std::uint16_t makeRoom(const Material& material, std::size_t vertexCount);
    bool apply(const Material& material, const Traits& traits) const;

    std::array<float, 16> projection_{};
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    // Held, because whoever asked for the drawing may let go of them before it is sent.
    RefPtr<Texture> texture_;
    RefPtr<Shader> shader_;
    BlendMode blend_ = BlendMode::NORMAL;
    bool shrunk_ = false;
    int calls_ = 0;
};

} // namespace engine
