/// One pass of a shader, compiled. docs/formats.md says how a shader is written.
#pragma once

#include <string>
#include <vector>

#include "desktop/render/Gl.h"
#include "engine/render/Material.h"

namespace horde {

/// What a shader's `Source` reads.
enum class SourceKind { Atlas, Texture };

class Program {
public:
    /// Throws with the compiler's message.
    Program(const Shader& shader, int pass, SourceKind sourceKind);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The source is whatever is bound to texture unit 0, which stays the active one.
    void Use(const Material& material, glm::ivec2 targetSize);

private:
    struct Parameter {
        std::string name;
        GLint location;
        GLenum type;
        GLint count;
    };

    void FindParameters();
    void SetNumbers(const Parameter& parameter, const Material::Value* value);

    GLuint id;
    GLint targetSizeLocation = -1;
    std::vector<Parameter> parameters;
    std::vector<float> numbers;
};

}  // namespace horde
