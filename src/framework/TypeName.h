/// Readable class names, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace horde {

/// The name as the source writes it, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace horde
