/// The files that ship with the game, by name. Each is read once and kept for the run, so references stay valid.
#pragma once

#include <functional>
#include <memory>

#include "engine/io/Files.h"

namespace horde {

class Json;
class Material;
struct AudioClip;
struct ClipSet;
struct Shader;
struct Sprite;

namespace Resources {

/// content/text/<name>.txt without a byte-order mark, or none.
std::optional<std::string> LoadText(std::string_view name);
/// The same, for a text that must be there.
std::string GetText(std::string_view name);

/// Null when there is no such file. `T` is one of:
///   Sprite     "Atlas/name"  content/art/Atlas/name.svg
///   AudioClip  "name"        content/sounds/name.json
///   Shader     "name"        content/shaders/name.glsl
///   ClipSet    "name"        content/clips/name.json
template <class T>
const T* Find(std::string_view name);

/// Throws when there is no such file.
template <class T>
const T& Get(std::string_view name);

/// content/materials/<name>.json: one object, shared by all who ask.
std::shared_ptr<Material> GetMaterial(std::string_view name);

/// Parses the file and hands it to `read`; any Error then names the file.
void ReadJsonFile(const Path& file, const std::function<void(const Json&)>& read);

}  // namespace Resources
}  // namespace horde
