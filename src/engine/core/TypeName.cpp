/*
 * Demangles the runtime's type name and strips two namespace prefixes wherever they occur,
 * template arguments included. If demangling fails, the mangled name is used.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace horde {

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(ReplaceAll(full ? full.get() : type.name(), "horde::", ""), "(anonymous namespace)::", "");
}

}  // namespace horde
