/*
 * Wires three buttons to their handlers on creation. The second activates the animator's node and
 * the third plays a named animation, and both then set "speed" to -0.1.
 */
#include "tools/demos/Test3.h"

#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr float slowlyBackward = -0.1f;

}  // namespace

HORDE_COMPONENT(Test3);

void Test3::OnCreate() {
    button1->onClick.Add([this] { OnClick1(); }, Existence());
    button2->onClick.Add([this] { OnClick2(); }, Existence());
    button3->onClick.Add([this] { OnClick3(); }, Existence());
}

void Test3::OnClick2() {
    animator->GetNode().SetActive(true);
    animator->SetFloat("speed", slowlyBackward);
}

void Test3::OnClick3() {
    animator->Play("liandao_1");
    animator->SetFloat("speed", slowlyBackward);
}

}  // namespace horde
