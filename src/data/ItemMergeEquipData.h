/// One entry of the list from which equipment is picked for merging.
#pragma once

namespace horde {

struct ItemMergeEquipData {
    int id = 0;
    int quality = 0;
    int type = 0;
    int subType = 0;
    bool isMaterial = false;
    bool isWear = false;
    bool isSelect = false;
    bool canMerge = false;
    bool isMask = false;
    bool needRedPot = false;
    int slotIndex = -1;  // -1 while in no merge slot
};

}  // namespace horde
