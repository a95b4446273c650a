/// A test in a real battle. Like every fixture, it fails on a problem that the test did not take.
#pragma once

#include "support/EngineFixture.h"
#include "support/HeadlessBattle.h"

namespace horde {

using BattleFixture = Fixture<HeadlessBattle>;

}  // namespace horde
