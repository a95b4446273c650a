/*
 * Reduces the results of repeated attempts to one error and one recovery line for each outage. An
 * address stays in the map while it is failing: three failures and an answer log the first reason,
 * then the count 3, and remove the entry. A success with no failure before it does nothing.
 */
#include "framework/Outages.h"

#include <map>
#include <string>

#include "engine/ports/WebRequest.h"
#include "framework/Debug.h"

namespace horde::Outages {
namespace {

/// The addresses that are down, each with its failed attempts so far.
std::map<std::string, int, std::less<>>& Failing() {
    static std::map<std::string, int, std::less<>> failing;
    return failing;
}

}  // namespace

void Note(std::string_view address, std::string_view reason) {
    auto& failing = Failing();
    const auto known = failing.find(address);
    if (reason.empty()) {
        if (known == failing.end()) return;
        // Comes before the erase, which invalidates `known`.
        Debug::Log("{} answers again, after {} failed attempts", address, known->second);
        failing.erase(known);
    } else if (known != failing.end()) {
        ++known->second;
    } else {
        Debug::LogError("{} failed: {} (its next failures are not logged until it answers again)", address, reason);
        failing.emplace(address, 1);
    }
}

void Note(const WebRequest& request) {
    Note(request.url, request.Succeeded() ? "" : request.error);
}

}  // namespace horde::Outages
