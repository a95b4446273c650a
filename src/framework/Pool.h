/// One unbounded pool for each type, oldest object first. The pool owns the free objects and the caller the others.
#pragma once

#include <concepts>
#include <deque>
#include <memory>

#include "engine/core/Error.h"
#include "framework/IPool.h"

namespace horde {

template <std::derived_from<IPool> T>
class Pool {
public:
    static void Init(int count) {
        for (int i = 0; i < count; ++i) queue.push_back(New());
    }

    static std::unique_ptr<T> New() { return std::make_unique<T>(); }

    static std::unique_ptr<T> alloc() {
        if (queue.empty()) Init(1);
        std::unique_ptr<T> object = std::move(queue.front());
        queue.pop_front();
        object->Alloc();
        return object;
    }

    static void Recycle(std::unique_ptr<T> object) {
        Require(object.get(), "object to recycle").Release();
        queue.push_back(std::move(object));
    }

    static void Clear() { queue.clear(); }

private:
    static inline std::deque<std::unique_ptr<T>> queue;
};

}  // namespace horde
