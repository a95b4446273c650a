/// What a new player is given, from the InitConfig table.
#pragma once

#include <span>
#include <string_view>

namespace horde {

/// The values of one entry; none when the table lacks it.
std::span<const int> FirstRunGrant(std::string_view entry);

}  // namespace horde
