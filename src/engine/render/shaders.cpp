/*
 * Assembles GLSL sources into programs, one for each pair of shader and feature bits, and keeps
 * them in a map after their first use. A stage's text is the preamble with its constants and
 * macros, then the shared sources, then its own. Failures to compile or link are logged and do not
 * stop the caller. All of it needs a current GL context.
 */
#include "engine/render/shaders.h"

#include "engine/base/log.h"
#include "engine/render/frame_uniforms.h"

namespace mt {
namespace {

struct Stages {
    std::string_view vertex, fragment;
};

// These three tables follow the order of their enumerations.
constexpr Stages StagesOf[] = {
    {"surface.vert", "surface.frag"},     {"shadow.vert", "shadow.frag"},   {"effect.vert", "effect.frag"},
    {"screen.vert", "sky.frag"},          {"screen.vert", "bloom.frag"},    {"screen.vert", "grade.frag"},
    {"screen.vert", "smooth_edges.frag"}, {"overlay.vert", "overlay.frag"},
};
// The index is the bit: features of 5, which is bits 0 and 2, define BASE_MAP and MOTTLE.
constexpr std::array FeatureMacros{"BASE_MAP",  "NORMAL_MAP", "MOTTLE",       "VERTEX_COLORS",  "CUTOUT",
                                   "UNLIT",     "SUN_SHADOW", "FINE_SHADOWS", "CLUSTER_LIGHTS", "LOCAL_SHADOWS",
                                   "THRESHOLD", "BLOOM",      "GRADE",        "RESAMPLE",       "OUTDOORS_ONLY"};
// The index is also the texture unit, so "mottle" reads from unit 2.
constexpr std::array SamplerNames{"baseMap",   "normalMap",    "mottle", "clusters", "lights",
                                  "sunShadow", "localShadows", "roofs",  "source",   "bloom"};

std::string File(std::string_view name) {
    static const std::map<std::string_view, std::string_view> files{
#include "shader_files.inc"
    };
    // Restarts the line count, so that an error in the joined text is reported at its line within
    // this source. An unknown name makes at() throw.
    return fmt::format("#line 1\n{}", files.at(name));
}

std::string Preamble(Features features) {
    // The version directive has to come before anything else in the source.
    std::string text = fmt::format(
        "#version 300 es\n#define MAX_SHADOWED_LIGHTS {}\n#define SUN_SHADOW_SIZE {}\n#define LOCAL_SHADOW_SIZE {}\n"
        "#define CLUSTERS_X {}\n#define CLUSTERS_Z {}\n#define FOG_HEIGHT {}\n",
        MaxShadowedLights, SunShadowSize, LocalShadowSize, ClustersX, ClustersZ, FogHeight);
    for (size_t bit = 0; bit < FeatureMacros.size(); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {}\n", FeatureMacros[bit]);
    }
    return text + File("common");
}

void ReportFailure(GLuint object, GLenum step, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, step, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    Log::Error("A shader does not build: {}", log.data());
}

}  // namespace

Program::Program(Shader shader, Features features) {
    const Stages& stages = StagesOf[static_cast<int>(shader)];
    const std::string preamble = Preamble(features);
    const GLuint vertex = Attach(GL_VERTEX_SHADER, preamble + File(stages.vertex));
    const GLuint fragment = Attach(
        GL_FRAGMENT_SHADER, preamble + (shader == Shader::Surface ? File("lighting") : "") + File(stages.fragment));
    glLinkProgram(_name);
    ReportFailure(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // The linked program needs its stages no more, and the driver frees a deleted stage only once it is detached.
    glDetachShader(_name, vertex);
    glDetachShader(_name, fragment);

    // The sampler units below go to the program in use. Where a variant lacks a sampler its
    // location is -1, which GL ignores.
    Use();
    for (int unit = 0; unit < std::ssize(SamplerNames); ++unit) glUniform1i(Find(SamplerNames[unit]), unit);
}

GLuint Program::Attach(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    ReportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(_name, shader);
    glDeleteShader(shader);
    return shader;
}

GLint Program::Find(const char* uniform) {
    // The key is the pointer, not the text: a buffer reused for another name would find the old
    // location. A location of -1 is kept as well, which spares asking again.
    const auto [entry, isNew] = _locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(_name, uniform);
    return entry->second;
}

Program& ShaderLibrary::Use(Shader shader, Features features) {
    // Builds the program in place, and only if the pair is new. Map entries stay put, so the
    // reference survives later additions.
    Program& program = _programs.try_emplace({shader, features}, shader, features).first->second;
    program.Use();
    return program;
}

}  // namespace mt
