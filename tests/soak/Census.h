/// What the process holds at one moment. Taken at home between battles, it shows whatever they leave behind.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace horde {

class Census {
public:
    static Census Take();

    /// Keeps the higher of each figure.
    void Cover(const Census& other);
    /// Describes each figure that has passed `baseline` by more than caches and pools account for.
    std::vector<std::string> GrowthOver(const Census& baseline) const;
    std::string Describe() const;

private:
    static constexpr size_t figureCount = 6;

    std::array<size_t, figureCount> figures{};
};

/// The most resident memory that the process has had.
size_t PeakMegabytes();

}  // namespace horde
