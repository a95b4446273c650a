/// How the docs give a declared range's ends: "1 value: the battle reads the first; 0: the least that ...", or, for a
/// field that takes any value, why. The docs tests of tables, curtains, skills and templates hold docs/formats.md to
/// it.
#pragma once

#include <string>

#include "engine/core/FieldRanges.h"

namespace horde {

std::string RangeEndsInDocs(const FieldRange& range);

}  // namespace horde
