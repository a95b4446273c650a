/*
 * Finds content files by name, loads them and keeps the results in memory. Kind<T> says where the
 * file of a type lies and how to load it; Find adds the keeping and Get the failure for a missing
 * file. Materials have a store of their own, as they are shared objects that refer to a Shader
 * from Get. Texts are not kept: LoadText goes to the disk on each call.
 */
#include "engine/io/Resources.h"

#include <pugixml.hpp>

#include "engine/Engine.h"
#include "engine/io/Json.h"
#include "engine/motion/ClipSet.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/sound/AudioSource.h"

namespace horde {
namespace {

Path ContentFile(std::string_view folder, std::string_view name, std::string_view extension) {
    return Engine::Current().folders.content / fmt::format("{}/{}{}", folder, name, extension);
}

// Has no general definition, so a type without a specialization does not compile. Each one gives
// File, the path for a name, and Load, which may assume that the file exists.
template <class T>
struct Kind;

template <>
struct Kind<Sprite> {
    static Path File(std::string_view name) { return ContentFile("art", name, ".svg"); }

    static Sprite Load(std::string_view name, const Path& file) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(file.c_str());
        if (!parsed) Fail("{}: {} at byte {}", file.string(), parsed.description(), parsed.offset);
        const auto attribute = [&](const char* key, const char* fallback) {
            // pugixml answers a missing element or attribute with an empty handle, so a file
            // without an svg element ends in the fallback too.
            return document.child("svg").attribute(key).as_string(fallback);
        };
        const auto number = [&](std::string_view text) {
            const std::optional<float> value = ParseFloat(text);
            if (!value) Fail("{}: width, height, data-pivot and data-border must be plain numbers", file.string());
            return *value;
        };
        // The views point into `document` or the literal, which both outlive them. With a single
        // number, front and back are the same: "0.5" gives the pivot (0.5, 0.5).
        const std::vector<std::string_view> pivot = Split(attribute("data-pivot", "0.5"), ",");
        return {.name = std::string(name),
                .file = file,
                .size = {number(attribute("width", "")), number(attribute("height", ""))},
                .pivot = {number(pivot.front()), number(pivot.back())},
                .border = number(attribute("data-border", "0"))};
    }
};

template <>
struct Kind<AudioClip> {
    static Path File(std::string_view name) { return ContentFile("sounds", name, ".json"); }

    static AudioClip Load(std::string_view name, const Path& file) {
        AudioClip clip{.name = std::string(name)};
        Resources::ReadJsonFile(
            file, [&](const Json& json) { clip.length = Require(json.Find("length"), "length").AsFloat(); });
        return clip;
    }
};

template <>
struct Kind<Shader> {
    static Path File(std::string_view name) { return ContentFile("shaders", name, ".glsl"); }
    static Shader Load(std::string_view name, const Path& file) { return {std::string(name), ReadText(file)}; }
};

template <>
struct Kind<ClipSet> {
    static Path File(std::string_view name) { return ContentFile("clips", name, ".json"); }

    static ClipSet Load(std::string_view, const Path& file) {
        ClipSet set;
        Resources::ReadJsonFile(file, [&](const Json& json) { set.Add(json); });
        return set;
    }
};

// The form of a material file. The field list lets the record reader in Json.h fill it by member
// name; a file without "floats" leaves the map empty.
struct MaterialFile {
    std::string shader;
    OrderedMap<std::string, float> floats;
    HORDE_FIELDS(shader, floats)
};

}  // namespace

namespace Resources {

std::optional<std::string> LoadText(std::string_view name) {
    return ReadTextIfExists(ContentFile("text", name, ".txt"));
}

std::string GetText(std::string_view name) {
    std::optional<std::string> text = LoadText(name);
    if (!text) Fail("missing text resource {}", name);
    return std::move(*text);
}

/// What has been loaded of one kind, by name, for each content folder: the build checks one folder after another in
/// one process, as its tests do.
template <class Loaded>
Loaded& OfThisContent() {
    // There is one such map for each type that the template is used with, and it lasts until the
    // process ends.
    static NameMap<Loaded> loaded;
    return loaded[Engine::Current().folders.content.native()];
}

template <class T>
const T* Find(std::string_view name) {
    NameMap<std::optional<T>>& loaded = OfThisContent<NameMap<std::optional<T>>>();
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        const Path file = Kind<T>::File(name);
        // Stays empty when there is no file, and is stored that way: a name once missed stays
        // missing for this content folder, even if the file appears later. When Load throws,
        // nothing is stored, and the next call tries again.
        std::optional<T> resource;
        if (std::filesystem::exists(file)) resource = Kind<T>::Load(name, file);
        found = loaded.emplace(name, std::move(resource)).first;
    }
    return found->second ? &*found->second : nullptr;
}

template <class T>
const T& Get(std::string_view name) {
    const T* resource = Find<T>(name);
    if (!resource) Fail("no file {}", Kind<T>::File(name).string());
    return *resource;
}

// The templates are defined in this source file, so other files can link only to the types listed
// here. A new type needs a Kind and these two lines.
template const Sprite* Find(std::string_view);
template const Sprite& Get(std::string_view);
template const AudioClip* Find(std::string_view);
template const AudioClip& Get(std::string_view);
template const Shader* Find(std::string_view);
template const Shader& Get(std::string_view);
template const ClipSet* Find(std::string_view);
template const ClipSet& Get(std::string_view);

std::shared_ptr<Material> GetMaterial(std::string_view name) {
    // Empty on the first request for the name. The Get<Shader> below works on a different map, so
    // it does not disturb this reference.
    std::shared_ptr<Material>& material = OfThisContent<NameMap<std::shared_ptr<Material>>>()[std::string(name)];
    if (!material) {
        ReadJsonFile(ContentFile("materials", name, ".json"), [&](const Json& json) {
            MaterialFile file;
            ReadJson(json, file);
            material = std::make_shared<Material>(std::string(name), Get<Shader>(file.shader));
            for (const auto& [parameter, value] : file.floats) material->Set(parameter, value);
        });
    }
    return material;
}

void ReadJsonFile(const Path& file, const std::function<void(const Json&)>& read) {
    // Outside the try block, because a failure of ReadBytes already names the file.
    const std::string text = ReadBytes(file);
    try {
        // The tree lives only for this call, so `read` has to copy what it wants to keep.
        read(Json::Parse(text));
    } catch (const Error& failure) {
        Fail("{}: {}", file.string(), failure.what());
    }
}

}  // namespace Resources

}  // namespace horde
