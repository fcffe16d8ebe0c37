#pragma once

/// Shader programs and their uniforms. docs/content-formats.md names the attributes and uniforms that the renderer
/// supplies.

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A linked pair of shaders, shared by all who draw with it.
class ShaderProgram : public Ref {
public:
    enum Attribute : unsigned { POSITION, TEX_COORD, COLOR };

    /// The program cached under `name`; else it is built from the two files and cached.
    /// Null, and reported, when it does not build.
    static ShaderProgram* load(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile);
    /// The program cached under `name`, or null.
    static ShaderProgram* find(std::string_view name);
    /// The same as `load` for a fragment shader given as text, behind the standard vertex shader.
    static ShaderProgram* fromSource(std::string_view name, std::string_view fragmentSource);
    static void clearCache();

    /// Needs a window. `subject` names the program in a report.
    bool init(std::string_view subject, std::string_view vertexSource, std::string_view fragmentSource);

    void use() const;
    /// -1 when the program has no such uniform.
    [[nodiscard]] int uniformLocation(std::string_view name) const;
    [[nodiscard]] int projectionLocation() const { return projectionLocation_; }

private:
    GlObject object_;
    int projectionLocation_ = -1;
};

/// A program with one user's values for its uniforms. Setting a uniform that the program lacks does nothing.
class Shader : public Ref {
public:
    /// Null without a program, and null draws the usual way: `sprite->setShader(Shader::load(...))` is always safe.
    static Shader* create(ShaderProgram* program) { return make<Shader>(program); }
    static Shader* load(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile) {
        return create(ShaderProgram::load(name, vertexFile, fragmentFile));
    }
    bool init(ShaderProgram* program);

    [[nodiscard]] ShaderProgram* program() const { return program_; }

    void setUniform(std::string_view name, float value) { set(name, value); }
    void setUniform(std::string_view name, Vec2 value) { set(name, value); }
    void setUniform(std::string_view name, ColorF value) { set(name, value); }
    void setUniform(std::string_view name, Texture* value) { set(name, RefPtr<Texture>(value)); }

    /// Hands the values to the program, which must be in use.
    void apply() const;

private:
    using Value = std::variant<float, Vec2, ColorF, RefPtr<Texture>>;

    struct Uniform {
        int location = -1;
        Value value;
    };

    void set(std::string_view name, Value value);

    RefPtr<ShaderProgram> program_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

} // namespace engine
