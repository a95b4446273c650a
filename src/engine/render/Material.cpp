/*
 * Asks the graphics port whether it can use a shader.
 */
#include "engine/render/Material.h"

#include "engine/Engine.h"

namespace horde {

bool Shader::IsSupported() const {
    return Engine::Current().ports.graphics.Supports(*this);
}

}  // namespace horde
