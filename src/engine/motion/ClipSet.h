/// Keyframed clips by name, as content writes them (docs/formats.md). Read-only once built, and shared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace horde {

class Json;
struct Sprite;

/// One animated property of one node.
struct ClipChannel {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Sprite, Active };

    std::string path;
    Property property = Property::X;
    bool operator==(const ClipChannel&) const = default;
};

struct Clip {
    struct Key {
        float share = 0;  // of the clip's length
        float value = 0;
        const Sprite* sprite = nullptr;
    };
    struct Track {
        size_t channel = 0;
        std::vector<Key> keys;
    };
    struct Event {
        float share = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    bool smooth = false;
    std::string speedParameter;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

struct ClipSet {
    /// `json` is an object of clips, the name of a file of them, or an array of either. Later clips replace earlier.
    void Add(const Json& json);
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<ClipChannel> channels;
};

/// A template's "clips" field. The set is built once for each place in a template.
struct ClipSetRef {
    const ClipSet* set = nullptr;
};
void ReadJson(const Json& json, ClipSetRef& value);

}  // namespace horde
