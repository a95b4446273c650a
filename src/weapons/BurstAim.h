/// Where the shots of one burst go. Angles are counter-clockwise from straight up, and a burst of no shots counts as
/// one of a single shot.
#pragma once

#include "engine/core/Math.h"

namespace horde {

class Bullet;

/// The angle of place `index`, from 0, among `count` that are spread evenly round the circle.
float RingAngle(int index, int count);
Vector3 Heading(float angle);
/// A random direction between that place and the next.
Vector3 RandomHeadingInSector(int index, int count);

/// The place of a monster in range, the nearest or any as the shot's row says. Without one, a random point.
Vector3 LeadAim(const Bullet& shot);
/// For a shot that its weapon has just made: the LeadAim for the first of a burst, a random point for the others.
Vector3 LeadOrScatterAim(const Bullet& shot);
/// The first shot of a burst goes at the nearest monster and fills `attackDir`; a later one strays from that by at most
/// `halfAngle` degrees.
Vector3 LeadOrConeAim(const Bullet& shot, Vector3& attackDir, float halfAngle);

}  // namespace horde
