/// The context of the home scene, which has no managers of its own so far. HomeView drives it.
#pragma once

#include <vector>

#include "framework/ITick.h"

namespace horde {

class HomeContext {
public:
    static void Init() {}
    static void Enter() {}
    static void Reload() {}
    static void Exit() {}

    static void Tick() {
        for (ISceneManager* manager : managers) manager->Tick();
    }

private:
    static inline std::vector<ISceneManager*> managers;
};

}  // namespace horde
