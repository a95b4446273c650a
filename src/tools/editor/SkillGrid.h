/// The grid on which the editor shows a monster's groups. Its cells are numbered row by row, and the first row holds
/// the column headers.
#pragma once

#include "data/skills/SkillGroupData.h"

namespace horde::SkillGrid {

inline constexpr int column = 6;
inline constexpr int row = 16;
inline constexpr int noCell = -1;

constexpr bool IsHeader(int gridPos) {
    return gridPos < column;
}

/// The first group on that cell, or null.
std::shared_ptr<SkillGroupData> GroupAt(const SharedList<SkillGroupData>& skillGroups, int gridPos);
/// The lowest free cell, or `noCell`. Only a designer puts groups in the last row.
int GetEmptyGridPos(const SharedList<SkillGroupData>& skillGroups);
/// Gives a free cell to each group that has none. Of two groups on one cell, the one listed first moves.
void CheckSkillGroupGridPos(const SharedList<SkillGroupData>& skillGroups);

}  // namespace horde::SkillGrid
