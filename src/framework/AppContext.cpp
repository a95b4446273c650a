/*
 * Holds the manager pointers and ticks the listed managers in list order.
 */
#include "framework/AppContext.h"

#include "framework/ITick.h"

namespace horde {

AppContext::Managers AppContext::managers;
std::vector<ITick*> AppContext::tickList;

void AppContext::Tick() {
    for (ITick* manager : tickList) manager->Tick();
}

}  // namespace horde
