/// A pool with a cap, newest item first. Items move in and out by value: a list, a handle, an owning pointer.
#pragma once

#include <functional>
#include <vector>

#include <fmt/core.h>

#include "engine/core/TypeName.h"

namespace horde {

template <class T>
class SimpleObjPool {
public:
    using Reset = std::function<void(T&)>;
    using Factory = std::function<T()>;

    /// Keeps at most `size` free objects.
    explicit SimpleObjPool(size_t size, Reset onRecycle = {}, Factory factory = {})
        : factory(std::move(factory)), onRecycle(std::move(onRecycle)), size(size) {
        stack.reserve(size);
    }

    T Get() {
        if (stack.empty()) stack.push_back(factory ? factory() : T());
        T item = std::move(stack.back());
        stack.pop_back();
        ++usedCount;
        return item;
    }

    /// An item that finds the pool full is dropped.
    void Recycle(T item) {
        if (onRecycle) onRecycle(item);
        if (stack.size() < size) stack.push_back(std::move(item));
        --usedCount;
    }

    void Purge() {}

    std::string ToString() const {
        return fmt::format("SimpleObjPool: item=[{}], inUse=[{}], restInPool=[{}/{}] ", TypeName(typeid(T)), usedCount,
                           stack.size(), size);
    }

private:
    std::vector<T> stack;
    Factory factory;
    Reset onRecycle;
    size_t size;
    int usedCount = 0;
};

}  // namespace horde
