#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

#include <array>

namespace vq {

/// Shows a picture, from the node's origin, as a mesh of slowly drifting facets whose shades keep changing. The
/// picture's outline stays exact. The node has no opacity, and stands still for good once it has left the scene.
class LowPoly : public engine::Node {
public:
    static constexpr int COLUMNS = 9;
    static constexpr int ROWS = 6;

    /// A place in the mesh. Depth is not seen, but slows the drift across the picture.
    struct Place {
        engine::Vec2 flat;
        float depth = 0;
    };

    struct GridPoint {
        Place position;
        Place origin; ///< The centre of its drift.
        Place target;
        engine::Vec2 uv;
        int grey = 0;
        int targetGrey = 0;
    };

    static LowPoly* create(engine::Texture* texture) { return engine::make<LowPoly>(texture); }
    static LowPoly* create(std::string_view file) { return create(engine::Texture::load(file)); }
    /// Without a texture the mesh is empty.
    bool init(engine::Texture* texture);

    [[nodiscard]] engine::Texture* texture() const { return texture_; }
    void setTexture(engine::Texture* texture) { texture_ = texture; }

    [[nodiscard]] engine::BlendMode blendMode() const { return blend_; }
    void setBlendMode(engine::BlendMode blend) { blend_ = blend; }

    // A point is counted from the lower left corner, up to and including `COLUMNS` and `ROWS`.

    [[nodiscard]] const GridPoint& point(int column, int row) const { return points_[indexOf(column, row)]; }
    [[nodiscard]] Place getVertex(int column, int row) const { return point(column, row).position; }
    [[nodiscard]] Place getOriginVertex(int column, int row) const { return point(column, row).origin; }
    [[nodiscard]] Place getTargetVertex(int column, int row) const { return point(column, row).target; }
    void setVertex(int column, int row, Place place) { points_[indexOf(column, row)].position = place; }
    void setOriginVertex(int column, int row, Place place) { points_[indexOf(column, row)].origin = place; }
    void setTargetVertex(int column, int row, Place place) { points_[indexOf(column, row)].target = place; }

    void setOpacity(std::uint8_t /*opacity*/) override {}
    void update(float dt) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;
    void onExit() override { unscheduleUpdate(); }

private:
    static std::size_t indexOf(int column, int row) { return column * (ROWS + 1) + row; }
    template <class Visit>
    void forInnerPoints(Visit visit);

    std::array<GridPoint, std::size_t{COLUMNS + 1} * (ROWS + 1)> points_;
    engine::RefPtr<engine::Texture> texture_;
    engine::RefPtr<engine::Shader> shader_;
    engine::BlendMode blend_ = engine::BlendMode::NORMAL;
    float colorTimer_ = 0;
};

} // namespace vq
