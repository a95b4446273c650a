#include "desktop/host/SharedObjectLoader.h"

#include <cstring>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace horde {
namespace {

/// Answers the path of a file in memory. It stays open for the run: the dynamic linker knows a library by its path,
/// and would take a later file with the same number for this one.
std::string MakeMemoryFile(std::string_view bytes) {
    const int file = memfd_create("HotUpdate", MFD_CLOEXEC);
    if (file < 0) Fail("cannot load the module: {}", std::strerror(errno));
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0) Fail("cannot load the module: {}", std::strerror(errno));
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // Not "self", which a debugger or symboliser would take to mean itself.
    return fmt::format("/proc/{}/fd/{}", getpid(), file);
}

}  // namespace

const HotModule& SharedObjectLoader::Load(std::string_view bytes) {
    void* library = dlopen(MakeMemoryFile(bytes).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "HordeRegisterModule") : nullptr;
    if (!entry) Fail("cannot load the module: {}", dlerror());
    reinterpret_cast<decltype(&HordeRegisterModule)>(entry)(modules.emplace_back());
    return modules.back();
}

}  // namespace horde
