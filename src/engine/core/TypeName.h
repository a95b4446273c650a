/// Readable class names, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace horde {

/// The name of a class as the source spells it, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace horde
