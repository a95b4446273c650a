/// A base for a class with one object that everybody reaches as `Class::Instance()`. It owns nothing.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace horde {

template <class T>
class GlobalInstance {
public:
    /// Throws while there is none.
    static T& Instance() {
        if (!instance) Fail("missing {}", TypeName(typeid(T)));
        return *FindInstance();
    }

    static T* FindInstance() { return static_cast<T*>(instance); }
    static void SetInstance(T* value) { instance = value; }

protected:
    ~GlobalInstance() {
        if (instance == this) instance = nullptr;
    }

private:
    static inline GlobalInstance* instance = nullptr;
};

}  // namespace horde
