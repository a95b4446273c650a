/*
 * Moves one spawn group through Wait, Process and End. A group that can spawn gets a formation and
 * waits; any other keeps the initial End state. Tick checks the reasons to end first, then starts
 * the wave when its time has come, and then lets the formation run until it reports that it is
 * done.
 */
#include "battle/level/Wave.h"

#include "battle/GameContext.h"
#include "battle/level/Formations.h"
#include "battle/level/LevelManager.h"
#include "battle/level/RushPreview.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/Reached.h"
#include "framework/Debug.h"

namespace horde {

bool Wave::IsEmpty(const LevelGroupConfigData& group) {
    return group.groupNum < 1 || group.oneNumMax < 1;
}

bool Wave::CanSpawn(const LevelGroupConfigData& group) {
    // Tested first, so that a deliberately empty group logs no fault.
    if (IsEmpty(group)) return false;
    const std::string_view fault = RushCreator::FindFault(group);
    if (!fault.empty()) Debug::LogError("LevelGroupConfig {} is left out: {}", group.group, fault);
    return fault.empty();
}

Wave::Wave(const LevelProcessConfigData& rush, const LevelGroupConfigData& group) : Rush(rush), _group(group) {
    if (CanSpawn(group)) BindCreator();
}

// Defaulted here because destroying the formation needs its complete type, which the header only
// declares.
Wave::Wave(Wave&&) noexcept = default;
Wave::~Wave() = default;

void Wave::BindCreator() {
    _creator = MakeFormation(_group.groupType);
    _creator->Bind(Rush, _group);
    _state = WaveState::Wait;
}

int Wave::ID() const {
    return Rush.wave;
}

bool Wave::IsBoss() const {
    return _group.monsterType == MonsterType::Boss;
}

bool Wave::WillStart(float now) const {
    return _state == WaveState::Wait && now >= static_cast<float>(_group.startTime);
}

void Wave::Tick(float now, float dt, bool canProcessNormal) {
    // An `endTime` below 1 sets no time limit.
    const bool timeIsUp = _group.endTime >= 1 && now >= static_cast<float>(_group.endTime);
    // This also ends a wave that is still waiting, and an ended wave never starts again.
    if (timeIsUp || (!canProcessNormal && !IsBoss())) _state = WaveState::End;
    // A wave that starts here processes in the same tick.
    if (WillStart(now)) Start();
    if (_state == WaveState::Process) Process(now, dt);
}

void Wave::Start() {
    _state = WaveState::Process;
    reached::Tell("LevelGroupConfig", _group.group);
    if (RushPreview::Active()) return;
    if (IsBoss()) {
        GameContext::Level().StartBossWave(_group.monsterID);
    } else {
        GameContext::Level().StartNewRush(_group, ID());
    }
}

void Wave::Process(float now, float dt) {
    if (!_creator || _creator->Tick(now, dt)) _state = WaveState::End;
}

}  // namespace horde
