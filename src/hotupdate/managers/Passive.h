/// Gives a manager interface an empty Init, Enter and Tick, so that a manager writes only those that it needs.
#pragma once

namespace horde {

template <class Interface>
class Passive : public Interface {
public:
    void Init() override {}
    void Enter() override {}
    void Tick() override {}
};

}  // namespace horde
