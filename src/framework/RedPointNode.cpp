/*
 * Passes a change in one node's count upwards until a node has no parent. The walk goes from child
 * to parent because a parent adds its children's stored counts, which must be fresh by then.
 */
#include "framework/RedPointNode.h"

#include "engine/core/Fields.h"
#include "framework/AppContext.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainRedPointManager.h"

namespace horde {
namespace {

// A node whose type is 12 listens for event 12 and announces its recount as event 1012.
constexpr int refreshEventOffset = 1000;

}  // namespace

void RedPointNode::AddListener() {
    const auto notice = [this] { Notice(); };
    AppContext::Event().On(static_cast<GameEvent>(type), notice, lifetime.Token());
}

void RedPointNode::Notice() {
    for (RedPointNode* node = this; node; node = node->parentNode) {
        node->RedPointNumCount();
        AppContext::Event().Dispatch(static_cast<GameEvent>(EnumValue(node->type) + refreshEventOffset));
    }
}

void RedPointNode::RedPointNumCount() {
    redPointNum = AppContext::RedPoint().GetSelfRedPointNum(type);
    for (const RedPointNode* child : childNodeList) redPointNum += child->redPointNum;
}

}  // namespace horde
