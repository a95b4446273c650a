/// The real screen in design pixels (GameConfig::Width across), and two flags that the battle reads.
#pragma once

namespace horde::GameData {

inline bool IsRushEditor = false;    // set by the wave-formation preview
inline float UnSeeView = 0;          // margin above the viewport in which a box still counts as seen
inline float liuhai = 0;             // the notch's inset at the top
inline float offset = 0;             // share of the screen's height that lies above the tallest layout
inline float RenderUIHeight = 2001;  // the layout height for windows

/// Measures the screen into GameConfig::Height and the values above. Once a screen was too tall, `offset` and
/// `RenderUIHeight` are not reset for a shorter one.
void SetScreen();
/// The screen's height at the design width.
int ComputeUIHeight();
/// The vertical shift that takes a top-anchored panel clear of the notch.
float TopAdjust();

}  // namespace horde::GameData
