/// Pooled lists of integers. They keep their storage between uses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/IPool.h"

namespace horde {

template <class Integer>
class PooledList : public IPool {
public:
    void Release() override { list.clear(); }
    void Add(std::span<const Integer> values) { list.insert(list.end(), values.begin(), values.end()); }

    std::vector<Integer> list;
};

class MyIntList final : public PooledList<int> {
public:
    void Alloc() override { list.clear(); }
};

class MyLongList final : public PooledList<int64_t> {
public:
    void Alloc() override {}
};

}  // namespace horde
