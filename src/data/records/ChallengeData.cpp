/*
 * Changes and queries the challenge record: the activity's state and opening time, each day's
 * tasks as one flat list, and progress and equipment ids by challenge type. The int types are
 * turned into EChallenge to serve as map keys.
 */
#include "data/records/ChallengeData.h"

#include "engine/core/Numbers.h"
#include "framework/Util.h"

namespace horde {

void ChallengeData::OpenActivity() {
    SetUnlockState(running);
    SetActivityTime(Util::GetSafeTimeStamp());
}

void ChallengeData::SetDayTaskState(int day, int type, int idx, int state) {
    std::vector<int>& triples = Edit().dayTaskDic.FindOrAdd(day);
    // The search steps by three, so with 4 cells it could stop at 6, miss the test against the
    // size and write past the end.
    if (triples.size() % 3 != 0) Fail("the stored tasks of day {} are incomplete", day);
    size_t at = 0;
    while (at < triples.size() && triples[at] != type) at += 3;
    // No triple has this type, or the day is new: three cells are added, all holding type, and the
    // last two are then overwritten. With 3 cells stored, the list grows to 6.
    if (at == triples.size()) triples.resize(at + 3, type);
    // State is stored before index, the reverse of the parameters.
    triples[at + 1] = state;
    triples[at + 2] = idx;
}

void ChallengeData::AddTaskPro(int type, int val) {
    int& progress = Edit().taskProDic.FindOrAdd(EChallenge{type});
    progress = WrappingAdd(progress, val);
}

int ChallengeData::GetTaskPro(int type) const {
    return Data().taskProDic.Get(EChallenge{type});
}

std::vector<int>* ChallengeData::GetRecordEquipList(int type) {
    return Data().equipList.Find(EChallenge{type});
}

int ChallengeData::RecordEquipCntByType(int type) const {
    const std::vector<int>* ids = Data().equipList.Find(EChallenge{type});
    return ids ? static_cast<int>(ids->size()) : 0;
}

void ChallengeData::RecordEquip(int type, int id) {
    // A repeated id is kept, and RecordEquipCntByType counts it again.
    Edit().equipList.FindOrAdd(EChallenge{type}).push_back(id);
}

bool ChallengeData::HasRecordEquip(int type, int id) const {
    const std::vector<int>* ids = Data().equipList.Find(EChallenge{type});
    return ids && Holds(*ids, id);
}

}  // namespace horde
