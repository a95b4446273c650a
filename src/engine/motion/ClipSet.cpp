/*
 * Builds sets of clips from JSON and keeps one for each JSON value that refers to them. ReadJson
 * looks up or builds the set; Add walks arrays, merges whole sets loaded by name, and hands each
 * member of an object to ParseClip. Tracks store an index into their own set's channels, so a
 * channel index means nothing in another set. Order matters throughout: a clip can only copy one
 * added before it, and Put lets a later clip replace an earlier one.
 */
#include "engine/motion/ClipSet.h"

#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace horde {
namespace {

using Property = ClipChannel::Property;

ClipChannel ParseChannel(const std::string& text) {
    static const OrderedMap<std::string_view, Property> properties = {
        {"x", Property::X},         {"y", Property::Y},           {"rotation", Property::Rotation},
        {"scale", Property::Scale}, {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
        {"alpha", Property::Alpha}, {"sprite", Property::Sprite}, {"active", Property::Active}};
    // Splits at the last dot, so the path may hold dots itself: "arm.hand.x" is property x of
    // "arm.hand".
    const size_t dot = text.rfind('.');
    const Property* property = dot == std::string::npos ? nullptr : properties.Find(text.substr(dot + 1));
    if (!property) Fail("expected a path, a dot and a known property");
    return {text.substr(0, dot), *property};
}

size_t ChannelIndex(std::vector<ClipChannel>& channels, const ClipChannel& channel) {
    // Clips that animate the same property of the same path share one channel, and with it one
    // binding and rest value in the player.
    const auto index = static_cast<size_t>(std::ranges::find(channels, channel) - channels.begin());
    if (index == channels.size()) channels.push_back(channel);
    return index;
}

std::vector<Clip::Key> ParseKeys(const Json& json, Property property) {
    if (json.Elements().empty()) Fail("a track needs a key");
    // Values that hold each get an equal stretch; those that blend reach the last at the clip's end.
    const bool holds = property == Property::Sprite || property == Property::Active;
    // Three blending keys make 2 stretches and fall at 0, 0.5 and 1; three holding keys make 3 and
    // fall at 0, 1/3 and 2/3. The minimum of 1 keeps a single blending key from dividing by zero.
    const auto stretches = static_cast<float>(std::max<size_t>(json.Elements().size() - (holds ? 0 : 1), 1));
    std::vector<Clip::Key> keys;
    json.ForEachElement([&](const Json& element) {
        Clip::Key key{.share = static_cast<float>(keys.size()) / stretches};
        const Json* value = &element;
        if (element.IsArray()) {
            if (element.Elements().size() != 2) Fail("expected [share, value]");
            key.share = element.Elements()[0].AsFloat();
            value = &element.Elements()[1];
        }
        // Pose's search relies on this order. Equal shares are allowed and make the value jump.
        if (!keys.empty() && key.share < keys.back().share) Fail("keys must be in order");
        if (property == Property::Sprite) {
            key.sprite = &Resources::Get<Sprite>(value->AsString());
        } else {
            key.value = value->AsFloat();
        }
        keys.push_back(key);
    });
    return keys;
}

Clip ParseClip(ClipSet& set, const Json& json) {
    const Json* like = json.IsString() ? &json : json.Find("like");
    // A copy, so changes below leave the earlier clip as it is. Its channel indices stay valid
    // because both clips belong to the same set.
    Clip clip = like ? Require(set.Find(like->AsString()), "earlier clip " + like->AsString()) : Clip();
    if (json.IsString()) return clip;
    json.ForEachMember([&](const std::string& key, const Json& value) {
        if (key == "length") {
            clip.length = value.AsFloat();
        } else if (key == "loop") {
            clip.loop = value.AsBool();
        } else if (key == "smooth") {
            clip.smooth = value.AsBool();
        } else if (key == "speedParameter") {
            clip.speedParameter = value.AsString();
        } else if (key == "tracks") {
            value.ForEachMember([&](const std::string& name, const Json& keys) {
                const ClipChannel channel = ParseChannel(name);
                // Added to the tracks copied through "like", not in place of them. On a channel
                // that both animate, the later track wins, as Pose applies tracks in order.
                clip.tracks.push_back({ChannelIndex(set.channels, channel), ParseKeys(keys, channel.property)});
            });
        } else if (key == "events") {
            value.ForEachMember([&](const std::string& name, const Json& at) {
                clip.events.push_back({at.AsFloat(), name});
            });
        } else if (key != "like") {
            Fail("a clip has no such member");
        }
    });
    return clip;
}

void Put(std::vector<Clip>& clips, Clip clip) {
    // A replaced clip keeps its place in the list, so the order of names follows their first
    // appearance.
    const auto same = std::ranges::find(clips, clip.name, &Clip::name);
    (same == clips.end() ? clips.emplace_back() : *same) = std::move(clip);
}

}  // namespace

void ClipSet::Add(const Json& json) {
    if (json.IsArray()) {
        json.ForEachElement([this](const Json& element) { Add(element); });
    } else if (json.IsString()) {
        const ClipSet& shared = Resources::Get<ClipSet>(json.AsString());
        // Copied because the shared set must stay unchanged while each track's index is
        // translated. A track on channel 0 there may need channel 3 here.
        for (Clip clip : shared.clips) {
            for (Clip::Track& track : clip.tracks)
                track.channel = ChannelIndex(channels, shared.channels[track.channel]);
            Put(clips, std::move(clip));
        }
    } else {
        json.ForEachMember([this](const std::string& name, const Json& description) {
            Clip clip = ParseClip(*this, description);
            // Set after parsing, since a clip made from another still carries that one's name.
            clip.name = name;
            Put(clips, std::move(clip));
        });
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void ReadJson(const Json& json, ClipSetRef& value) {
    // Keyed by the address of the JSON value, not its content, so that value must stay where it
    // is. Map entries do not move when others are added, which keeps the pointers handed out below
    // valid.
    static std::map<const Json*, ClipSet> built;  // templates keep their descriptions for the run
    auto found = built.find(&json);
    if (found == built.end()) {
        ClipSet set;
        set.Add(json);
        found = built.emplace(&json, std::move(set)).first;
    }
    value.set = &found->second;
}

}  // namespace horde
