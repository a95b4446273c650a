/// The pictures that table rows name. A row that names none, or one that is not there, gets a stand-in.
#pragma once

namespace horde {

struct HeroSkillConfigData;
struct MonsterConfigData;
struct Sprite;

const Sprite& IconOf(const HeroSkillConfigData& weapon);
const Sprite& PortraitOf(const MonsterConfigData& boss);

}  // namespace horde
