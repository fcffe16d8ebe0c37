/*
 * Builds GL programs from vertex and fragment source, keeps them in a cache by name, and sends a
 * user's uniform values to them. A request looks in the cache first; on a miss both sources are
 * adjusted, compiled and linked, and a program that builds is remembered. Several `Shader` objects
 * can share one program, each with its own values and the uniform locations it has looked up.
 * `use` has to come before `apply`, because GL sends uniform values to whichever program is
 * current.
 */
#include "engine/render/Shader.h"

#include "engine/base/Report.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view STANDARD_VERTEX_SHADER = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// A software renderer emulates lower precision by converting back and forth, which is slower as well as coarser.
constexpr std::string_view PRECISION = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
#line 1
)";

// Created on first use. The transparent comparison lets a `string_view` be looked up without
// making a string of it.
std::map<std::string, RefPtr<ShaderProgram>, std::less<>>& programs() {
    static std::map<std::string, RefPtr<ShaderProgram>, std::less<>> cache;
    return cache;
}

// A null program passes through without being cached, so a name that failed to build is tried
// again at the next request.
ShaderProgram* remember(std::string_view name, ShaderProgram* program) {
    if (program)
        programs().emplace(name, program);
    return program;
}

std::optional<std::string> readSource(std::string_view file) {
    std::optional<std::string> source = files::read(file);
    if (!source)
        reportProblem(file, "the shader is missing or unreadable");
    return source;
}

/// Version and extension directives have to stay in front of it.
std::string withPrecision(std::string_view source) {
    // The position after the last directive line found. For a source that starts with "#version
    // 100" and a newline, the newline is at 12 and the insertion at 13; without directives it
    // stays 0, the very front.
    std::size_t at = 0;
    for (const std::string_view directive : {"#version", "#extension"})
        if (const std::size_t found = source.rfind(directive); found != std::string_view::npos)
            at = std::max(at, source.find('\n', found) + 1);
    return std::string(source).insert(at, PRECISION);
}

/// The fast path of Mesa 22's software renderer takes the first varying of a vertex shader for the colour, whatever it
/// really is.
std::string withColorFirst(std::string_view source) {
    constexpr std::string_view COLOR = "varying vec4 v_color;";
    constexpr std::string_view TEX_COORD = "varying vec2 v_texCoord;";
    std::string text(source);
    const std::size_t color = text.find(COLOR);
    const std::size_t texCoord = text.find(TEX_COORD);
    // Erasing comes first and touches only text behind `texCoord`, so that index still holds for
    // the insertion. If the texture coordinate is not declared in exactly this form, `texCoord` is
    // `npos`, the comparison fails and the source stays as it is. No newline is moved, so line
    // numbers in compiler messages still fit.
    if (color != std::string::npos && texCoord < color)
        text.erase(color, COLOR.size()).insert(texCoord, COLOR);
    return text;
}

// Shaders and programs have separate log functions of the same signature, so the caller passes the
// one that fits `object`. The buffer starts out empty, which gives an empty text when nothing is
// written, and a log without a newline is returned whole.
std::string firstLineOfLog(unsigned object, decltype(&glGetShaderInfoLog) readLog) {
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = trim(log);
    return std::string(text.substr(0, text.find('\n')));
}

GlObject compile(std::string_view subject, GlObject::Kind kind, std::string_view source) {
    GlObject shader(kind);
    const char* text = source.data();
    // The length is passed because a `string_view` need not end in a null character.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.id(), 1, &text, &length);
    glCompileShader(shader.id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    reportProblem(subject, "the shader does not compile: " + firstLineOfLog(shader.id(), glGetShaderInfoLog));
    return {};
}

// Sends one value by the GL call for its type. `lastUnit` refers to a counter in `Shader::apply`,
// so that textures of the same shader get different units.
struct UniformSetter {
    int location;
    int& lastUnit;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(ColorF value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(const RefPtr<Texture>& texture) const {
        if (!texture)
            return;
        // The unit is chosen before `bind`, which binds, and may upload, on the active one. Units
        // count from 1: two textures get 1 and 2, in the order of their uniform names. Unit 0 is
        // made active again so that later binds do not replace a texture set here.
        glActiveTexture(GL_TEXTURE0 + ++lastUnit);
        texture->bind();
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, lastUnit);
    }
};

} // namespace

ShaderProgram* ShaderProgram::load(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile) {
    // The name alone decides: a cached program is returned even if other files are given this
    // time.
    if (ShaderProgram* cached = find(name))
        return cached;
    const auto vertexSource = readSource(vertexFile);
    const auto fragmentSource = readSource(fragmentFile);
    // Tested after both reads, so that two unreadable files are both reported in one go.
    if (!vertexSource || !fragmentSource)
        return nullptr;
    const std::string subject = fmt::format("{} with {}", fragmentFile, vertexFile);
    return remember(name, make<ShaderProgram>(subject, *vertexSource, *fragmentSource));
}

ShaderProgram* ShaderProgram::find(std::string_view name) {
    const auto found = programs().find(name);
    return found == programs().end() ? nullptr : found->second.get();
}

ShaderProgram* ShaderProgram::fromSource(std::string_view name, std::string_view fragmentSource) {
    if (ShaderProgram* cached = find(name))
        return cached;
    return remember(name, make<ShaderProgram>(name, STANDARD_VERTEX_SHADER, fragmentSource));
}

// Drops the cache's references. A program that a `Shader` still holds lives on, while the next
// request for its name builds a new one.
void ShaderProgram::clearCache() {
    programs().clear();
}

bool ShaderProgram::init(std::string_view subject, std::string_view vertexSource, std::string_view fragmentSource) {
    // The GL calls below need the window's context.
    if (!Window::current())
        return false;
    const GlObject vertex = compile(subject, GlObject::Kind::VERTEX_SHADER, withColorFirst(vertexSource));
    // GLSL ES has a default float precision for vertex shaders but none for fragment shaders, so
    // just this stage gets the precision block. Both stages are compiled before the test below, so
    // errors in both are reported.
    const GlObject fragment = compile(subject, GlObject::Kind::FRAGMENT_SHADER, withPrecision(fragmentSource));
    if (!vertex || !fragment)
        return false;

    object_ = GlObject(GlObject::Kind::PROGRAM);
    const unsigned id = object_.id();
    glAttachShader(id, vertex.id());
    glAttachShader(id, fragment.id());
    // Attribute locations take effect at linking, so they are bound before it. Every program gets
    // the same three slots.
    glBindAttribLocation(id, POSITION, "a_position");
    glBindAttribLocation(id, TEX_COORD, "a_texCoord");
    glBindAttribLocation(id, COLOR, "a_color");
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        reportProblem(subject, "the shaders do not link: " + firstLineOfLog(id, glGetProgramInfoLog));
        return false;
    }
    // Uniform locations exist once the program is linked.
    projectionLocation_ = uniformLocation("u_projection");
    return true;
}

void ShaderProgram::use() const {
    glUseProgram(object_.id());
}

int ShaderProgram::uniformLocation(std::string_view name) const {
    // GL wants a null-terminated name, hence the copy.
    return object_ ? glGetUniformLocation(object_.id(), std::string(name).c_str()) : -1;
}

bool Shader::init(ShaderProgram* program) {
    program_ = program;
    // Refusing a null program here is what lets `set` use `program_` without a test.
    return program != nullptr;
}

void Shader::set(std::string_view name, Value value) {
    // The location is looked up when a name is first set and kept from then on, even when it is
    // -1; later calls replace just the value.
    if (const auto found = uniforms_.find(name); found != uniforms_.end())
        found->second.value = std::move(value);
    else
        uniforms_.emplace(name, Uniform{program_->uniformLocation(name), std::move(value)});
}

void Shader::apply() const {
    // Starts again at 0 on each call, so the texture units are the same every time. All values are
    // sent again, because another `Shader` on the same program may have changed them since.
    int lastUnit = 0;
    for (const auto& [name, uniform] : uniforms_)
        if (uniform.location >= 0)
            std::visit(UniformSetter{uniform.location, lastUnit}, uniform.value);
}

} // namespace engine
