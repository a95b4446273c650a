/// What "log.txt" says of the servers that the game asks: why an address stopped answering, once for each outage, and
/// a line when it answers again. The console hears of every failed attempt; in the file, a server that is down for an
/// hour would bury everything else.
#pragma once

#include <string_view>

namespace horde {

struct WebRequest;

namespace Outages {

/// After each attempt at `address`: `reason` says why it failed, and is empty when the address answered.
void Note(std::string_view address, std::string_view reason);
/// The same for a request that is done.
void Note(const WebRequest& request);

}  // namespace Outages
}  // namespace horde
