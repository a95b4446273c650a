/// Stands in for the battle while GameData::IsRushEditor is set, so that a formation can be watched by itself.
#pragma once

#include "engine/core/Math.h"

namespace horde {

/// The formations use the one that was made last, for as long as it exists.
class RushPreview {
public:
    RushPreview() { instance = this; }
    RushPreview(const RushPreview&) = delete;
    RushPreview& operator=(const RushPreview&) = delete;
    virtual ~RushPreview();

    /// Null unless GameData::IsRushEditor is set; then it is an error if there is none.
    static RushPreview* Active();

    /// Takes the place of the hero's position.
    virtual Vector2 Anchor() const = 0;
    /// Shows where a monster would be born.
    virtual void CreateMonster(Vector2 pos) = 0;

private:
    static RushPreview* instance;
};

}  // namespace horde
