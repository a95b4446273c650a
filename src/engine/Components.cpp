// The engine's own components, as templates name them.
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace horde {

// Each line hands one type to HORDE_COMPONENT, and the type's name here is the one that templates
// use, so renaming a class also changes what templates must say. Outline and RectMask have no
// header of their own name above: they come in through one of the other includes.
HORDE_COMPONENT(Animator);
HORDE_COMPONENT(Button);
HORDE_COMPONENT(Camera);
HORDE_COMPONENT(Canvas);
HORDE_COMPONENT(Image);
HORDE_COMPONENT(MeshRenderer);
HORDE_COMPONENT(Outline);
HORDE_COMPONENT(Particles);
HORDE_COMPONENT(Polyline);
HORDE_COMPONENT(RectMask);
HORDE_COMPONENT(RectTransform);
HORDE_COMPONENT(Skeleton);
HORDE_COMPONENT(SpriteRenderer);
HORDE_COMPONENT(Text);
HORDE_COMPONENT(Toggle);
HORDE_COMPONENT(Trail);

}  // namespace horde
