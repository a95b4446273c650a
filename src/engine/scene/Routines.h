/// The started routines. Owned by the engine; components reach it through StartRoutine.
#pragma once

#include <list>

#include "engine/scene/Task.h"

namespace horde {

class Routines {
public:
    /// Runs `task` up to its first wait. It goes on while `owner` lives.
    RoutineHandle Start(Task task, LifeToken owner);
    void Update();
    size_t Count() const { return running.size(); }

private:
    struct Running {
        Running(Task task, LifeToken owner) : task(std::move(task)), owner(owner) {}
        bool Alive() const { return token.Alive() && owner.Alive(); }

        Task task;
        LifeToken owner;
        Lifetime lifetime;
        LifeToken token = lifetime.Token();
        RoutineWait wait;
        int lastFrame = 0;
    };

    static void Resume(Running& routine);

    std::list<Running> running;
};

}  // namespace horde
