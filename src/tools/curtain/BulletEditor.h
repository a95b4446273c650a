/// Plays one bullet curtain outside a battle, by the wall clock. CurtainPreview calls it.
#pragma once

#include "tools/curtain/EditorShooter.h"

namespace horde {

class BulletEditor final : public Component {
public:
    /// UTC milliseconds.
    static int64_t GetTimeStamp();

    /// Fires a copy of the record upward from the cannon, in place of whatever was playing.
    void Play(const Barrage& curtain);
    void Tick();
    void Pause() { bPause = true; }
    void Resume() { bPause = false; }
    /// Forgets the emitter and destroys its bullets.
    void Clear();

    bool IsPaused() const { return bPause; }
    /// Null when nothing has been played since the last Clear.
    const EditorShooter* Emitter() const { return shooter ? &*shooter : nullptr; }

    HORDE_MORE_FIELDS(Component, root, bullet, ray, cannon)

private:
    Handle<Node> root;  // the scene's "root" unless given
    std::string bullet;
    std::string ray;
    Handle<Node> cannon;

    Barrage record;  // the emitter and its bullets point into it
    std::optional<EditorShooter> shooter;
    bool bPause = false;
    int64_t time = 0;  // of the previous tick
};

}  // namespace horde
