/*
 * Counts what the process holds, as one row of figures, and compares such rows to find what keeps
 * growing. The table of kinds gives each figure its name, its reader and its allowance, and a
 * census stores the readings in the same order, so one index serves both. Baselines are widened
 * with Cover, and a later census is held against them with GrowthOver.
 */
#include "soak/Census.h"

#include <malloc.h>
#include <sys/resource.h>

#include "battle/GameContext.h"
#include "engine/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "hotupdate/managers/EventManager.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer puts its own allocator in place of malloc, so glibc's figures would not show the
// heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // NOLINT: the sanitizer's own name
#endif

namespace horde {
namespace {

constexpr size_t kilo = 1024;

size_t HeapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes() / kilo;
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and counted only in hblkhd, so a leak of them would not
    // show in uordblks.
    return (heap.uordblks + heap.hblkhd) / kilo;
#endif
}

struct Figure {
    const char* name;
    size_t (*read)();
    /// A window, template or weapon may be first used long after the first round, and stays loaded from then on. This
    /// does not depend on the length of the run, so a leak passes it sooner or later.
    size_t allowance;
};

// Must have as many entries as Census::figureCount, since Take writes one figure for each entry
// and the loops below index both arrays together.
const std::array<Figure, 6> kinds{{
    {"KB of heap", HeapKilobytes, 3 * kilo},
    {"nodes", [] { return Scene::Current().NodeCount(); }, 200},
    {"timers", [] { return AppContext::Routine().Count() + GameContext::Routine().Count(); }, 2},
    {"routines", [] { return Engine::Current().GetRoutines().Count(); }, 2},
    {"tweens", [] { return Engine::Current().GetTweens().Count(); }, 2},
    {"listeners", [] { return dynamic_cast<EventManager&>(AppContext::Event()).ListenerCount(); }, 2},
}};

}  // namespace

Census Census::Take() {
    Census census;
    std::ranges::transform(kinds, census.figures.begin(), [](const Figure& figure) { return figure.read(); });
    return census;
}

void Census::Cover(const Census& other) {
    for (size_t i = 0; i < figureCount; ++i) figures[i] = std::max(figures[i], other.figures[i]);
}

std::vector<std::string> Census::GrowthOver(const Census& baseline) const {
    std::vector<std::string> growth;
    for (size_t i = 0; i < figureCount; ++i) {
        // The allowance is added to the baseline, not taken from the figure, as an unsigned
        // difference would wrap when a figure has fallen. With 3 timers in the baseline and an
        // allowance of 2, 5 pass and 6 are told.
        if (figures[i] <= baseline.figures[i] + kinds[i].allowance) continue;
        growth.push_back(fmt::format("{} {}, up from {}", figures[i], kinds[i].name, baseline.figures[i]));
    }
    return growth;
}

std::string Census::Describe() const {
    std::string text;
    for (size_t i = 0; i < figureCount; ++i) text += fmt::format("{}{} {}", i ? ", " : "", figures[i], kinds[i].name);
    return text;
}

size_t PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so one division makes megabytes.
    return static_cast<size_t>(usage.ru_maxrss) / kilo;
}

}  // namespace horde
