/// The saved record of the unlock dialogs already shown.
#pragma once

#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

struct DialogInfo {
    std::vector<int> unlockList;

    HORDE_FIELDS(unlockList)
};

class DialogData final : public IData<DialogInfo> {
public:
    bool CheckUnlock(int id) const { return Holds(Data().unlockList, id); }
    void NewUnlock(int id) { Edit().unlockList.push_back(id); }
};

}  // namespace horde
