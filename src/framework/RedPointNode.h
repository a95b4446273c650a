/// One button in the tree of red dots. The red-dot manager owns the nodes and links them.
#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "framework/managers/ERedPointType.h"

namespace horde {

class RedPointNode {
public:
    void Init(ERedPointType nodeType) { type = nodeType; }
    /// From now on the event whose id is `type` calls Notice.
    void AddListener();
    /// Recounts this node and then each ancestor, and dispatches the refresh event of each.
    void Notice();
    /// Takes the children's counts as they stand.
    void RedPointNumCount();

    ERedPointType type = ERedPointType::Root;
    RedPointNode* parentNode = nullptr;
    std::vector<RedPointNode*> childNodeList;
    int redPointNum = 0;  // with the whole subtree, as last counted

private:
    Lifetime lifetime;
};

}  // namespace horde
