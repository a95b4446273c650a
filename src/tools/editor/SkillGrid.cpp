/*
 * Finds groups by cell with linear searches, and assigns cells by writing into the shared records.
 */
#include "tools/editor/SkillGrid.h"

namespace horde::SkillGrid {

std::shared_ptr<SkillGroupData> GroupAt(const SharedList<SkillGroupData>& skillGroups, int gridPos) {
    const auto found = std::ranges::find(skillGroups, gridPos, &SkillGroupData::gridPos);
    return found == skillGroups.end() ? nullptr : *found;
}

int GetEmptyGridPos(const SharedList<SkillGroupData>& skillGroups) {
    // Covers cells 6 to 89: the header row is 0 to 5, and the last row, 90 to 95, is left out.
    for (int gridPos = column; gridPos < column * (row - 1); ++gridPos) {
        if (!GroupAt(skillGroups, gridPos)) return gridPos;
    }
    return noCell;
}

void CheckSkillGroupGridPos(const SharedList<SkillGroupData>& skillGroups) {
    for (const auto& group : skillGroups) {
        // Counted anew for each group, so earlier moves are taken into account. If two groups
        // share cell 8 while 6 and 7 are taken, the first moves to 9 and the second, now alone,
        // stays. With no cell free, a group that has to move ends up with `noCell`.
        const bool shared = std::ranges::count(skillGroups, group->gridPos, &SkillGroupData::gridPos) > 1;
        if (group->gridPos == noCell || shared) group->gridPos = GetEmptyGridPos(skillGroups);
    }
}

}  // namespace horde::SkillGrid
