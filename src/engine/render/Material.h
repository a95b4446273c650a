/// A shader and the values of its parameters.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/io/Files.h"

namespace horde {

// The declaration is enough here, since a shared_ptr may point to an incomplete type.
class RenderTexture;

struct Shader {
    bool IsSupported() const;

    std::string name;
    std::string source;
};

// Keeps its parameter values in an ordered map; a texture stored there is kept alive by its shared
// pointer.
class Material {
public:
    using Value = std::variant<float, Vector4, std::vector<float>, std::shared_ptr<const RenderTexture>>;

    Material(std::string name, const Shader& shader) : name(std::move(name)), shader(&shader) {}

    const std::string& Name() const { return name; }
    const Shader& GetShader() const { return *shader; }
    void Set(const std::string& parameter, Value value) { values.Set(parameter, std::move(value)); }
    const OrderedMap<std::string, Value>& Values() const { return values; }

private:
    std::string name;
    // Not owned: the shader must outlive the material.
    const Shader* shader;
    OrderedMap<std::string, Value> values;
};

}  // namespace horde
