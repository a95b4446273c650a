/// A test on the headless engine. It fails when an uncaught exception or an engine warning was logged, unless the
/// test took those with TakeProblems.
#pragma once

#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace horde {

template <class Headless>
class Fixture : public testing::Test, public Headless {
protected:
    void TearDown() override {
        for (const std::string& problem : this->TakeProblems()) ADD_FAILURE() << problem;
    }
};

using EngineFixture = Fixture<HeadlessEngine>;

}  // namespace horde
