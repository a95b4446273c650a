/// Loads a hot-update module, a shared object, straight from memory: the bytes that were checked are the bytes that
/// run, with no file between that could be swapped.
#pragma once

#include <list>

#include "engine/ports/HotModule.h"
#include "engine/ports/Ports.h"

namespace horde {

class SharedObjectLoader final : public ModuleLoaderPort {
public:
    /// Native code needs no metadata.
    int TakeSupplement(std::string_view) override { return 0; }
    const HotModule& Load(std::string_view bytes) override;

private:
    std::list<HotModule> modules;
};

}  // namespace horde
