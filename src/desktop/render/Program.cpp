/*
 * Sets a shader's text into a fixed fragment template, links it with a fixed vertex shader and
 * lists the uniforms that remain active. Use then walks that list before drawing, looks each name
 * up in the material and sends numbers or binds textures. Several materials may use one program in
 * turn, so each call sets every listed number and texture anew.
 */
#include "desktop/render/Program.h"

#include "desktop/render/DrawTarget.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

// The names that begin with "horde" are ours; every other uniform is a parameter of the material.
constexpr std::string_view ownPrefix = "horde";

// Positions are pixels of the target from its bottom left corner: x = 480 on a width of 1920 gives
// 0.25, and then -0.5 in clip space.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 place;
layout(location = 2) in vec4 tint;
layout(location = 3) in float flash;
uniform vec2 hordeTargetSize;
out vec2 screenUv;
out vec2 hordeUv;
flat out float hordePage;
flat out float hordeFlash;
out vec4 hordeTint;
void main() {
    screenUv = position / hordeTargetSize;
    hordeUv = place.xy;
    hordePage = place.z;
    hordeFlash = flash;
    hordeTint = tint;
    gl_Position = vec4(screenUv * 2.0 - 1.0, 0.0, 1.0);
})";

// This is a format string: doubled braces come out single, and the names in single braces are
// filled in. The line directive makes complaints count from the first line of the shader's own
// text. With premultiplied alpha, white is the alpha in all three channels, so a full flash turns
// (0.2, 0, 0, 0.5) into (0.5, 0.5, 0.5, 0.5). A pass may change `tint`, as it is applied
// afterwards.
constexpr const char* fragmentSource = R"(#version 300 es
precision highp float;
in vec2 screenUv;
in vec2 hordeUv;
flat in float hordePage;
flat in float hordeFlash;
in vec4 hordeTint;
out vec4 hordeResult;
uniform mediump {sampler} hordeSource;
vec4 hordeSample(vec2 uv) {{ return texture(hordeSource, {place}); }}
vec4 Source() {{ return hordeSample(hordeUv); }}
vec4 Source(vec2 offset) {{ return hordeSample(hordeUv + offset / vec2(textureSize(hordeSource, 0).xy)); }}
vec4 tint;
#line 1
{shader}
void main() {{
    tint = hordeTint;
    vec4 color = Pass{pass}();
    hordeResult = vec4(mix(color.rgb, vec3(color.a), hordeFlash), color.a) * tint;
}})";

/// Answers the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    char complaints[1024] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    return complaints;
}

}  // namespace

Program::Program(const Shader& shader, int pass, SourceKind sourceKind) : id(glCreateProgram()) {
    const bool atlas = sourceKind == SourceKind::Atlas;
    const std::string fragment =
        fmt::format(fmt::runtime(fragmentSource), fmt::arg("sampler", atlas ? "sampler2DArray" : "sampler2D"),
                    fmt::arg("place", atlas ? "vec3(uv, hordePage)" : "uv"), fmt::arg("shader", shader.source),
                    fmt::arg("pass", pass));
    Attach(id, GL_VERTEX_SHADER, vertexSource);
    const std::string complaints = Attach(id, GL_FRAGMENT_SHADER, fragment.c_str());
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run when a constructor throws, so the program must be deleted
        // here.
        glDeleteProgram(id);
        Fail("pass {} of the shader {} does not compile: {}", pass, shader.name, Trim(complaints));
    }
    targetSizeLocation = glGetUniformLocation(id, "hordeTargetSize");
    FindParameters();
}

void Program::FindParameters() {
    GLint total = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &total);
    for (GLint i = 0; i < total; ++i) {
        char text[128] = "";
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, sizeof text, nullptr, &count, &type, text);
        const std::string_view name = text;
        // This also passes over hordeSource, which keeps its initial value of 0 and so reads
        // texture unit 0.
        if (name.starts_with(ownPrefix)) continue;
        // OpenGL reports an array as `weights[0]`, while the material is asked for `weights`. The
        // count is that of its elements, 1 for a plain uniform.
        parameters.push_back(
            {std::string(name.substr(0, name.find('['))), glGetUniformLocation(id, text), type, count});
    }
}

void Program::Use(const Material& material, glm::ivec2 targetSize) {
    glUseProgram(id);
    glUniform2f(targetSizeLocation, targetSize.x, targetSize.y);
    int unit = 0;
    for (const Parameter& parameter : parameters) {
        const Material::Value* value = material.Values().Find(parameter.name);
        if (parameter.type != GL_SAMPLER_2D) {
            SetNumbers(parameter, value);
            continue;
        }
        const auto* texture = std::get_if<std::shared_ptr<const RenderTexture>>(value);
        // Counting starts at unit 1, since unit 0 holds the source. The unit is made active before
        // DrawTarget::Of, which may bind a new texture and would otherwise displace the source.
        glActiveTexture(GL_TEXTURE0 + ++unit);
        // Binding 0 keeps an earlier material's texture from showing where this one has none.
        glBindTexture(GL_TEXTURE_2D, texture && *texture ? DrawTarget::Of(**texture).pixels.Id() : 0);
        glUniform1i(parameter.location, unit);
    }
    glActiveTexture(GL_TEXTURE0);
}

void Program::SetNumbers(const Parameter& parameter, const Material::Value* value) {
    numbers.clear();
    if (const auto* one = std::get_if<float>(value)) numbers = {*one};
    if (const auto* four = std::get_if<Vector4>(value)) numbers = {four->x, four->y, four->z, four->w};
    if (const auto* many = std::get_if<std::vector<float>>(value)) numbers = *many;
    // Materials share the program, so what this one leaves out must not keep another's value.
    numbers.resize(4 * parameter.count);

    // There are now four floats for each element, enough for either type. An array of three floats
    // given only two values has 12 here, and the third one sent is 0.
    if (parameter.type == GL_FLOAT) glUniform1fv(parameter.location, parameter.count, numbers.data());
    if (parameter.type == GL_FLOAT_VEC4) glUniform4fv(parameter.location, parameter.count, numbers.data());
}

}  // namespace horde
