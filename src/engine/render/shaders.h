#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl.h"

namespace mt {

enum class Shader { Surface, Shadow, Effect, Sky, Bloom, Grade, SmoothEdges, Overlay };

/// Each feature is a macro of the same name in the shaders. A software rasteriser runs both sides of a branch, so
/// what a draw does not need is compiled out instead.
using Features = unsigned;
namespace Feature {
enum : Features {
    BaseMap = 1 << 0,
    NormalMap = 1 << 1,
    Mottle = 1 << 2,
    VertexColors = 1 << 3,
    Cutout = 1 << 4,
    Unlit = 1 << 5,
    SunShadow = 1 << 6,
    FineShadows = 1 << 7,
    ClusterLights = 1 << 8,
    LocalShadows = 1 << 9,
    Threshold = 1 << 10,
    Bloom = 1 << 11,
    Grade = 1 << 12,
    Resample = 1 << 13,
    OutdoorsOnly = 1 << 14,
};

constexpr Features If(bool condition, Features features) {
    return condition ? features : 0;
}
}  // namespace Feature

/// One variant of a shader. One that fails to build logs why and draws nothing.
class Program {
public:
    Program(Shader shader, Features features);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

    // The program must be in use, and the uniform's name a literal.
    void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat3& value) { glUniformMatrix3fv(Find(uniform), 1, false, &value[0].x); }
    void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    /// Returns the stage, which goes when it is detached.
    GLuint Attach(GLenum stage, const std::string& source);
    GLint Find(const char* uniform);

    GLuint _name = glCreateProgram();
    std::map<const char*, GLint> _locations;
};

/// Builds each variant when it is first used.
class ShaderLibrary {
public:
    Program& Use(Shader shader, Features features = 0);
    int Count() const { return static_cast<int>(_programs.size()); }

private:
    std::map<std::pair<Shader, Features>, Program> _programs;
};

}  // namespace mt
