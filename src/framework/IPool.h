/// The contract of a plain object that is reused through a pool.
#pragma once

namespace horde {

class IPool {
public:
    virtual ~IPool() = default;

    /// Runs each time the object is handed out.
    virtual void Alloc() = 0;
    /// Runs each time it is given back.
    virtual void Release() = 0;
};

}  // namespace horde
