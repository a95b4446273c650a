/// The player's settings, items and talents, as the saved records hold them.
#pragma once

#include "data/ItemId.h"
#include "data/records/PlayerData.h"
#include "engine/core/OrderedMap.h"
#include "framework/managers/MainPlayerManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

class PlayerManager final : public Passive<MainPlayerManager> {
public:
    void Init() override;
    void Check() override;

    int Lv() const override { return std::max(1, Profile().ClientLv()); }
    int GetItemCount(int itemId) override;
    const ItemConfigData* GetItemCfg(int itemId) override;
    int Coins() { return GetItemCount(ItemId::Coin); }
    void EarnCoins(int count);
    /// The coins earned since the last call.
    int TakeFreshCoins() { return std::exchange(freshCoins, 0); }
    bool SkillHasUnlock(int id) override { return Profile().SkillHasUnlock(id); }
    float GetTalentAtt(EEvolutionAtt att, float percentage) override { return talents.Get(att) / percentage; }

    bool BSound() const override { return Profile().BSound(); }
    bool BMusic() const override { return Profile().BMusic(); }
    bool BWeaken() const override { return Profile().BWeaken(); }
    /// The two switches also act on what is playing.
    void SetBSound(bool value) override;
    void SetBMusic(bool value) override;
    void SetBWeaken(bool value) override { Profile().SetBWeaken(value); }

    /// What the evolution steps that the player has taken add up to.
    OrderedMap<EEvolutionAtt, float> talents;

private:
    PlayerData& Profile() const { return Require(profile, "player record"); }
    void InitEvolution() override;

    PlayerData* profile = nullptr;
    int freshCoins = 0;
};

}  // namespace horde
