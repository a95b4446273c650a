/// A four-cornered obstacle that the crowd walks round while it is added. The corners must run clockwise.
#pragma once

#include "engine/scene/Node.h"

namespace horde {

class RectObstacle final : public Component {
public:
    /// Where the corners stand now. Each of these does nothing the second time.
    void AddObstacle();
    void RemoveObstacle();

    HORDE_MORE_FIELDS(Component, pos1, pos2, pos3, pos4)

private:
    Node* pos1 = nullptr;
    Node* pos2 = nullptr;
    Node* pos3 = nullptr;
    Node* pos4 = nullptr;
    int headObt = -1;  // its number in the simulator
};

}  // namespace horde
