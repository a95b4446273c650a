/// One spawn group of a level: it waits for its start time and then runs its formation. Its rows must outlive it.
#pragma once

#include <memory>

namespace horde {

class RushCreator;
struct LevelGroupConfigData;
struct LevelProcessConfigData;

enum class WaveState { Wait, Process, End };

class Wave {
public:
    /// Whether a group brings nothing: no round, or no monster in a round. Its wave ends at once, as meant.
    static bool IsEmpty(const LevelGroupConfigData& group);
    /// False for an empty group and for a faulty one, whose fault is logged.
    static bool CanSpawn(const LevelGroupConfigData& group);

    /// A group that cannot spawn has ended from the start.
    Wave(const LevelProcessConfigData& rush, const LevelGroupConfigData& group);
    Wave(Wave&&) noexcept;
    ~Wave();

    /// The wave number, which several groups may share.
    int ID() const;
    bool IsBoss() const;
    WaveState State() const { return _state; }
    /// Null for an empty or faulty group.
    RushCreator* Creator() const { return _creator.get(); }

    bool WillStart(float now) const;
    /// Without `canProcessNormal`, any wave but a boss's ends.
    void Tick(float now, float dt, bool canProcessNormal);
    void Process(float now, float dt);

    const LevelProcessConfigData& Rush;
    const LevelGroupConfigData& _group;

private:
    void BindCreator();
    void Start();

    WaveState _state = WaveState::End;
    std::unique_ptr<RushCreator> _creator;
};

}  // namespace horde
