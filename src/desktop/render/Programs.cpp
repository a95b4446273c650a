/*
 * Keeps the compiled passes by shader address and kind of source, trying Pass0, Pass1 and so on
 * until the text names no next one.
 */
#include "desktop/render/Programs.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace horde {

std::list<Program>& Programs::Passes(const Shader& shader, SourceKind sourceKind) {
    const auto [entry, added] = compiled.try_emplace({&shader, sourceKind});
    std::list<Program>& passes = entry->second;
    if (!added) return passes;

    const auto compile = [&] {
        for (int pass = 0; pass == 0 || shader.source.find(fmt::format("Pass{}(", pass)) != std::string::npos; ++pass) {
            passes.emplace_back(shader, pass, sourceKind);
        }
    };
    // The empty list stays in the map, so a failed shader is not compiled again.
    if (!Guarded(compile, [&] { return "shader " + shader.name; })) passes.clear();
    return passes;
}

}  // namespace horde
