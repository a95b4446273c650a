/*
 * Turns clip time into properties of nodes and drawables. OnBound records the rest state of each
 * channel's target, and poses are computed from that state, so repeated poses do not add up. Each
 * frame Animators::Update calls Advance on the registered players, which moves the time, poses and
 * then raises events; Begin and SetTime pose at once but raise none. Bindings share their indices
 * with the set's channels, so OnBound must run before a clip can be posed.
 */
#include "engine/motion/ClipPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace horde {
namespace {

using Property = ClipChannel::Property;

Vector3 With(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

float ClipPlayer::ClipLength(std::string_view name) const {
    const Clip* clip = clips.set->Find(name);
    return clip ? clip->length : 0;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : clips.set->clips) names.push_back(clip.name);
    return names;
}

void ClipPlayer::SetTime(float seconds) {
    time = std::isfinite(seconds) ? Clamp(seconds, 0, CurrentLength()) : 0;
    Pose();
}

void ClipPlayer::Begin(std::string_view name) {
    const Clip* clip = clips.set->Find(name);
    if (!clip) Log(LogKind::Warning, fmt::format("no clip \"{}\"", name), Describe());
    Begin(clip);
}

void ClipPlayer::Begin(const Clip* clip) {
    // Without this, channels that the new clip does not animate would keep the old clip's last
    // values. Restarting the same clip needs no restore, as its first pose writes the same
    // channels again.
    if (current && current != clip) {
        for (const Clip::Track& track : current->tracks) Restore(track.channel);
    }
    current = clip;
    looping = clip && clip->loop;
    clipSpeed = 1;
    time = 0;
    advanced = false;
    // Counts every start, even of the same clip, so that Advance and RaiseEvents can tell that a
    // hook or listener began one while they were running.
    ++plays;
    Pose();
}

void ClipPlayer::OnBound() {
    static const ClipSet none;
    if (!clips.set) clips.set = &none;
    for (const auto& [path, property] : clips.set->channels) {
        Node& target = GetNode().Get(path);
        Binding binding{.node = &target, .restScale = Vector2(target.LocalScale())};
        switch (property) {
            case Property::X: binding.rest = target.LocalPosition().x; break;
            case Property::Y: binding.rest = target.LocalPosition().y; break;
            case Property::Rotation: binding.rest = target.LocalEuler().z; break;
            case Property::Active: binding.rest = target.ActiveSelf() ? 1 : 0; break;
            case Property::Alpha:
            case Property::Sprite:
                binding.drawable = &target.GetComponent<Drawable>();
                binding.rest = binding.drawable->color.a;
                binding.restSprite = binding.drawable->sprite;
                break;
            default: break;
        }
        // Pushed for every channel, also the scale ones that need only restScale, because tracks
        // use the channel's index to find the binding.
        bindings.push_back(binding);
    }
    if (!defaultClip.empty()) firstClip = &Require(clips.set->Find(defaultClip), "default clip " + defaultClip);
    Begin(firstClip);
}

void ClipPlayer::OnEnable() {
    Engine::Current().GetAnimators().Add(*this);
}

void ClipPlayer::OnDisable() {
    Engine::Current().GetAnimators().Remove(*this);
}

void ClipPlayer::Advance(float delta) {
    const float step = delta * speed * clipSpeed;
    // Returns before `advanced` is set, so while the speed is 0 an event at the clip's start keeps
    // waiting for the first real step.
    if (!current || step == 0 || !std::isfinite(step)) return;
    const float length = current->length;
    const float before = std::exchange(advanced, true) ? time : -1;  // so that an event at 0 is raised too
    const float reached = time + step;
    const bool wraps = looping && length > 0 && (reached >= length || reached < 0);
    // With length 2, reaching 2.2 gives 2.2 - 1 * 2 = 0.2, and reaching -0.3 backward gives -0.3 +
    // 2 = 1.7. A clip that does not loop stops at either end.
    time = wraps ? reached - std::floor(reached / length) * length : Clamp(reached, 0, length);
    const unsigned play = plays;
    if (time != before) Pose();  // hiding a node runs hooks, which may change the clip

    // Backward steps raise nothing. A forward wrap raises the rest of the old round, then the new
    // round from -1, so that an event at 0 counts again. Whole rounds skipped by one long step
    // raise no extra events.
    if (play != plays || current->events.empty() || step < 0) return;
    RaiseEvents(before, wraps ? length : time);
    if (wraps && play == plays) RaiseEvents(-1, time);
}

void ClipPlayer::RaiseEvents(float after, float upTo) {
    const Clip& clip = *current;
    const unsigned play = plays;
    for (const Clip::Event& event : clip.events) {
        const float at = event.share * clip.length;
        // The lower bound is exclusive and the upper inclusive, so consecutive steps do not raise
        // an event twice. Once a listener begins another clip, the remaining events are dropped.
        if (at > after && at <= upTo && play == plays) onEvent.Raise(event.name);
    }
}

void ClipPlayer::Pose() {
    if (!current) return;
    const Clip& clip = *current;
    // A clip without length shows its end at once, which also avoids dividing by zero.
    const float share = clip.length > 0 ? time / clip.length : 1;
    for (const auto& [channel, keys] : clip.tracks) {
        // Finds the last key at or before `share`, or the first key when all lie later. Keys at 0,
        // 0.5 and 1 with values 0, 10 and 0 give, at share 0.75, the middle key with t = 0.5 and
        // the value 5.
        size_t next = 1;
        while (next < keys.size() && keys[next].share <= share) ++next;
        const Clip::Key& key = keys[next - 1];
        float value = key.value;
        // Skipping past equal shares above keeps the divisor below positive. Active switches at
        // its keys instead of blending, since any value but 0 means active.
        if (next < keys.size() && share > key.share && clips.set->channels[channel].property != Property::Active) {
            const float t = (share - key.share) / (keys[next].share - key.share);
            value = Lerp(value, keys[next].value, clip.smooth ? t * t * (3 - 2 * t) : t);
        }
        Apply(channel, value, key.sprite);
    }
}

void ClipPlayer::Apply(size_t channel, float value, const Sprite* sprite) {
    const Binding& binding = bindings[channel];
    Node& target = *binding.node;
    // Position and rotation are added to the rest value, scale and alpha multiply it, while sprite
    // and active replace it.
    switch (clips.set->channels[channel].property) {
        case Property::X: target.SetLocalPosition(With(target.LocalPosition(), 0, binding.rest + value)); break;
        case Property::Y: target.SetLocalPosition(With(target.LocalPosition(), 1, binding.rest + value)); break;
        case Property::Rotation: target.SetLocalEuler(With(target.LocalEuler(), 2, binding.rest + value)); break;
        case Property::Scale: target.SetLocalScale(Vector3(binding.restScale * value, target.LocalScale().z)); break;
        case Property::ScaleX: target.SetLocalScale(With(target.LocalScale(), 0, binding.restScale.x * value)); break;
        case Property::ScaleY: target.SetLocalScale(With(target.LocalScale(), 1, binding.restScale.y * value)); break;
        case Property::Alpha: binding.drawable->color.a = binding.rest * value; break;
        case Property::Sprite: binding.drawable->sprite = sprite; break;
        case Property::Active: target.SetActive(value != 0); break;
    }
}

void ClipPlayer::Restore(size_t channel) {
    const Property property = clips.set->channels[channel].property;
    const bool adds = property == Property::X || property == Property::Y || property == Property::Rotation;
    // The value that makes Apply yield the rest state: 0 where it adds, 1 where it multiplies.
    // Apply ignores the rest value for Active, so that one is passed directly.
    const float neutral = property == Property::Active ? bindings[channel].rest : adds ? 0 : 1;
    Apply(channel, neutral, bindings[channel].restSprite);
}

void Animators::Add(ClipPlayer& player) {
    player.slot = players.size();
    players.push_back(&player);
}

void Animators::Update() {
    // Closes the gaps that Remove left as nulls and renumbers the slots: A, null, C becomes A, C
    // with C in slot 1. Remove must not shrink the list itself, since it may be called during the
    // loop below.
    size_t kept = 0;
    for (ClipPlayer* player : players) {
        if (!player) continue;
        player->slot = kept;
        players[kept++] = player;
    }
    players.resize(kept);

    const float delta = Clock::DeltaTime();
    // Players added meanwhile land at `kept` or beyond and first advance on the next update.
    // Indexing stays valid even if the vector reallocates.
    for (size_t i = 0; i < kept; ++i) {  // events may add and remove players
        if (ClipPlayer* player = players[i])
            Guarded([&] { player->Advance(delta); }, [&] { return player->Describe(); });
    }
}

}  // namespace horde
