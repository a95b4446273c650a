#include "Fuzz.h"

#include <cstdlib>
#include <fstream>

#include <sys/mman.h>

#include "engine/Engine.h"
#include "engine/io/Resources.h"
#include "framework/Debug.h"

namespace horde {

// The readers' source files mention the engine, but reading needs none. These keep all of it out of the build.
Engine& Engine::Current() {
    throw std::logic_error("a fuzz target has no engine");
}

std::optional<std::string> Resources::LoadText(std::string_view /*name*/) {
    throw std::logic_error("a fuzz target has no resources");
}

std::string Resources::GetText(std::string_view /*name*/) {
    throw std::logic_error("a fuzz target has no resources");
}

void fuzz::Check(bool holds, std::string_view what) {
    if (holds) return;
    fmt::print(stderr, "finding: {}\n", what);
    std::abort();
}

Path fuzz::AsFile(std::string_view bytes) {
    static const Path file = fmt::format("/proc/self/fd/{}", memfd_create("input", 0));
    Check((std::ofstream(file, std::ios::binary) << bytes << std::flush).good(), "cannot write the input to a file");
    return file;
}

}  // namespace horde

/// Puts the seeds into the folder that HORDE_FUZZ_CORPUS names, before libFuzzer looks there.
extern "C" int LLVMFuzzerInitialize(int* /*count*/, char*** /*arguments*/) {
    horde::Debug::level = horde::LogLevel::Exception;
    if (const char* corpus = std::getenv("HORDE_FUZZ_CORPUS")) {
        int number = 0;
        for (const std::string& seed : horde::fuzz::Seeds(HORDE_CONTENT_DIR)) {
            std::ofstream(fmt::format("{}/seed-{}", corpus, ++number), std::ios::binary) << seed;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    try {
        horde::fuzz::Read({bytes, size});
    } catch (const horde::Error&) {
        // Refusing a damaged input is the reader's job.
    }
    return 0;
}
