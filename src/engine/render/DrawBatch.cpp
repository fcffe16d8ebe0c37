/*
 * Collects world-space triangles that share a texture, blend mode and shader, and sends them to
 * OpenGL in one indexed call. New geometry goes through `makeRoom`, which flushes first when the
 * material differs or the vertices would outgrow 16-bit indices. A flush examines the collected
 * vertices to pick a cheaper program or blending where the picture stays the same, and then
 * empties the batch.
 */
#include "engine/render/DrawBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr std::string_view TEXTURED_SHADER = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

constexpr std::string_view UNTINTED_SHADER = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

constexpr std::string_view PLAIN_SHADER = R"(
varying vec4 v_color;

void main() {
    gl_FragColor = v_color;
}
)";

// The material's own shader comes before the built-in ones. The untinted program leaves out the
// vertex colour, so it is right only when each vertex is white.
ShaderProgram* programFor(const Material& material, bool untinted) {
    if (material.shader)
        return material.shader->program();
    if (!material.texture)
        return ShaderProgram::fromSource("plain", PLAIN_SHADER);
    return untinted ? ShaderProgram::fromSource("untinted", UNTINTED_SHADER)
                    : ShaderProgram::fromSource("textured", TEXTURED_SHADER);
}

// The source is premultiplied, so its colour factor is one in each blended mode. With CONTRAST,
// 0.5 beneath and 0.2 of light give 0.2 + 0.5 * 0.5 = 0.45.
void applyBlend(BlendMode blend) {
    if (blend == BlendMode::REPLACE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Added light leaves the alpha alone, so it is still only light when a render texture is drawn in turn.
    if (blend == BlendMode::ADDITIVE)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blend == BlendMode::CONTRAST)
        glBlendFuncSeparate(GL_ONE, GL_DST_COLOR, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// These are addresses inside the vertex vector, which are read at the draw call, so the vector
// must not grow or be cleared before it.
void pointAttributesAt(const Vertex& first) {
    glVertexAttribPointer(ShaderProgram::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(ShaderProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(ShaderProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    for (const unsigned attribute : {ShaderProgram::POSITION, ShaderProgram::TEX_COORD, ShaderProgram::COLOR})
        glEnableVertexAttribArray(attribute);
}

} // namespace

// Maps the view to -1 to 1 on both axes, column by column. With a left edge of 100 and a width of
// 200, `perX` is 0.01, so x = 100 gives 1 - 2 = -1 and x = 300 gives 3 - 2 = 1. Depths from -1024
// to 1024 stay within the clip range.
void DrawBatch::setView(const Rect& view) {
    constexpr float PER_DEPTH = -1.0f / 1024;
    const float perX = 2 / view.size.width;
    const float perY = 2 / view.size.height;
    projection_ = {perX, 0, 0, 0, 0, perY, 0, 0, 0, 0, PER_DEPTH, 0, -1 - view.minX() * perX, -1 - view.minY() * perY,
                   0,    1};
}

// Returns the index that the next vertex will get, which is 0 after a flush. Must run before any
// vertex is added, or the new ones would be sent with the old material.
std::uint16_t DrawBatch::makeRoom(const Material& material, std::size_t vertexCount) {
    assert(vertexCount <= MAX_VERTICES);
    if (material != Material{texture_, blend_, shader_} || vertices_.size() + vertexCount > MAX_VERTICES) {
        flush();
        texture_ = material.texture;
        blend_ = material.blend;
        shader_ = material.shader;
    }
    return static_cast<std::uint16_t>(vertices_.size());
}

void DrawBatch::addQuad(const Quad& quad, const Material& material, bool shrunk) {
    const std::uint16_t first = makeRoom(material, 4);
    vertices_.insert(vertices_.end(), {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight});
    // Two triangles that share a diagonal: when `first` is 8, the indices are 8 9 10 and 11 10 9.
    for (const int corner : {0, 1, 2, 3, 2, 1})
        indices_.push_back(first + corner);
    // The texture is bound once for the whole batch, so one shrunk quad decides for all.
    shrunk_ = shrunk_ || shrunk;
}

// Positions are transformed here and not in the shader, so nodes with different transforms can
// share a call.
void DrawBatch::addTriangles(std::span<const Vertex> vertices, const Material& material, const Transform& toWorld) {
    makeRoom(material, vertices.size());
    for (const Vertex& vertex : vertices) {
        indices_.push_back(static_cast<std::uint16_t>(vertices_.size()));
        vertices_.push_back({toWorld.apply(vertex.position), vertex.uv, vertex.color});
    }
}

// A material's own shader may write any alpha, so its batch does not count as opaque.
DrawBatch::Traits DrawBatch::findTraits() const {
    const auto isSolid = [](const Vertex& vertex) { return vertex.color.a == 255; };
    const auto isWhite = [](const Vertex& vertex) { return vertex.color == Color4{}; };
    return {.opaque = !shader_ && (!texture_ || texture_->isOpaque()) && std::ranges::all_of(vertices_, isSolid),
            .untinted = std::ranges::all_of(vertices_, isWhite),
            .shrunk = shrunk_};
}

bool DrawBatch::apply(const Material& material, const Traits& traits) const {
    const ShaderProgram* program = programFor(material, traits.untinted);
    if (!program)
        return false;
    // Must come before the uniform is set, because OpenGL writes uniforms to the program in use.
    program->use();
    glUniformMatrix4fv(program->projectionLocation(), 1, GL_FALSE, projection_.data());
    if (material.shader)
        material.shader->apply();
    if (material.texture)
        material.texture->bind(traits.shrunk);
    // With an alpha of one, normal blending keeps nothing of what lies beneath, so overwriting
    // gives the same result without reading it.
    applyBlend(traits.opaque && material.blend == BlendMode::NORMAL ? BlendMode::REPLACE : material.blend);
    return true;
}

void DrawBatch::flush() {
    if (!indices_.empty() && apply({texture_, blend_, shader_}, findTraits())) {
        pointAttributesAt(vertices_.front());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
        ++calls_;
    }
    // Emptied even when there was no program to draw with, or the leftover triangles would be
    // drawn with the next material.
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    shader_ = nullptr;
    shrunk_ = false;
}

} // namespace engine
