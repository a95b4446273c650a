/// A test on the whole game. Like every fixture, it fails on a problem that the test did not take.
#pragma once

#include "support/EngineFixture.h"
#include "support/HeadlessGame.h"

namespace horde {

using GameFixture = Fixture<HeadlessGame>;

}  // namespace horde
