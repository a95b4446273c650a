/// Folds numbers into one, bit for bit, so that two runs which differ anywhere end in different values (FNV-1a).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace horde {

class StateHash {
public:
    template <class... Numbers>
    void Add(Numbers... numbers) {
        (AddBytes(std::bit_cast<std::array<uint8_t, sizeof(Numbers)>>(numbers)), ...);
    }

    uint64_t Value() const { return value; }

private:
    void AddBytes(const auto& bytes) {
        for (const uint8_t byte : bytes) value = (value ^ byte) * 0x100000001b3;
    }

    uint64_t value = 0xcbf29ce484222325;
};

}  // namespace horde
