/// Compiles each shader once, when it is first used.
#pragma once

#include <list>
#include <map>

#include "desktop/render/Program.h"

namespace horde {

class Programs {
public:
    /// None when the shader does not compile, which is logged once.
    std::list<Program>& Passes(const Shader& shader, SourceKind sourceKind);

    /// Shows its source as it is.
    const Material& Plain() const { return plain; }

private:
    const Shader plainShader{"Plain", "vec4 Pass0() { return Source(); }"};
    const Material plain{"Plain", plainShader};
    std::map<std::pair<const Shader*, SourceKind>, std::list<Program>> compiled;
};

}  // namespace horde
