#include "framework/managers/MainAudioManager.h"

#include <algorithm>

namespace horde {
namespace {

/// Whose loop a request is. Listed here because a callback that carried it all would allocate.
struct LoopOwner {
    Lifetime* lifetime;  // good while the token lives
    LifeToken token;
    int ticket;
};

std::vector<LoopOwner> loopOwners;
int lastTicket = 0;

int TicketOf(Lifetime& lifetime) {
    std::erase_if(loopOwners, [](const LoopOwner& owner) { return !owner.token.Alive(); });
    const auto known = std::ranges::find(loopOwners, &lifetime, &LoopOwner::lifetime);
    if (known != loopOwners.end()) return known->ticket;
    loopOwners.push_back({&lifetime, lifetime.Token(), ++lastTicket});
    return lastTicket;
}

}  // namespace

void MainAudioManager::PlayLoop(ESoundConfig id, Lifetime& lifetime, bool bInterval) {
    const auto onPlay = [ticket = TicketOf(lifetime)](int playId) {
        const auto stop = [playId] {
            if (MainAudioManager* audio = FindInstance()) audio->StopSound(playId);
        };
        const auto owner = std::ranges::find(loopOwners, ticket, &LoopOwner::ticket);
        owner != loopOwners.end() && owner->token.Alive() ? owner->lifetime->AtEnd(stop) : stop();
    };
    PlaySound(id, onPlay, true, bInterval);
}

}  // namespace horde
