/// Holds requests while they wait for an asset. The callback then captures one pointer, and so stays off the heap.
#pragma once

#include <deque>
#include <vector>

namespace horde {

template <class Request>
class RequestPool {
public:
    /// As its last user left it, so that its texts keep their storage. It never moves.
    Request& Take() {
        if (spare.empty()) return all.emplace_back();
        Request& request = *spare.back();
        spare.pop_back();
        return request;
    }

    void Give(Request& request) { spare.push_back(&request); }

private:
    std::deque<Request> all;
    std::vector<Request*> spare;
};

}  // namespace horde
