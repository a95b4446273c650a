/// The saved record of the player as a person: name, portraits, settings, dates, counters and unlocked weapons.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace horde {

// Joins a fixed word and a random number of at least 10'000. Nothing checks whether another player
// has the same name.
std::string RandomPlayerName();

// These defaults are the first-run state. Load also starts from them before it reads a stored text
// into the object, so they have to be sensible for both uses.
struct PlayerInfo {
    // A name is drawn for each new PlayerInfo, even one about to be filled from a stored text.
    std::string playerName = RandomPlayerName();
    // This default and the next are also the first entries of headList, so a new player owns what
    // is worn.
    int headId = 20001;
    int headBgId = 30001;
    bool bSound = true;
    bool bMusic = true;
    bool bShake = true;
    bool bWeaken = false;
    bool bRocker = true;
    bool bFrame = true;
    int logOnDay = 0;
    bool newHead = false;
    int64_t lastTime = -1;  // in the three time stamps, -1 is "never"
    int64_t lastFiveTime = -1;
    // The four dates have no -1 mark; they start as default-constructed DateTime values.
    DateTime registerGameTime;
    DateTime lastGameTime;
    DateTime firstPayTime;
    DateTime lastPayTime;
    int payCnt = 0;
    int getEquipCnt = 0;
    int getPowerCnt = 0;
    bool isFirstEquip = true;
    // Starts at -1 rather than 0, so an unset value differs from a stored 0.
    int lastPlayLevel = -1;
    bool isFirstPlay = true;
    bool isNewPlayer = true;
    int lifeTime = 0;
    int playGameCnt = 0;
    int64_t lastRecoverPowerTime = -1;
    int videoPowerCnt = 0;
    int diamondPowerCnt = 0;
    int videoQuickOfflineCnt = 0;
    int quickOfflineCnt = 0;
    // Members are initialised in the order of declaration, so this must stay below headId and
    // headBgId. A new state gets {20001, 30001}.
    std::vector<int> headList = {headId, headBgId};  // portraits and frames alike
    // Empty by default; OnInitData fills it on a first run.
    std::vector<int> unlockSkills;
    // Ids enter through AddNewGetHead, which AddHead also calls, and leave through
    // RemoveNewGetHead.
    std::vector<int> newGetHeadList;
    int clientExp = 0;
    int clientLv = 0;

    HORDE_FIELDS(playerName, headId, headBgId, bSound, bMusic, bShake, bWeaken, bRocker, bFrame, logOnDay, newHead,
                 lastTime, lastFiveTime, registerGameTime, lastGameTime, firstPayTime, lastPayTime, payCnt, getEquipCnt,
                 getPowerCnt, isFirstEquip, lastPlayLevel, isFirstPlay, isNewPlayer, lifeTime, playGameCnt,
                 lastRecoverPowerTime, videoPowerCnt, diamondPowerCnt, videoQuickOfflineCnt, quickOfflineCnt, headList,
                 unlockSkills, newGetHeadList, clientExp, clientLv)
};

// The getters and setters pass values straight through, without range checks. A setter marks the
// record dirty even when the value is the same, and leaves the moment of writing to others. Before
// the first Load they all end in an error, as there is no state yet.
class PlayerData final : public IData<PlayerInfo> {
public:
    // Refers into the state, so copy the name if it has to outlast the next Load.
    const std::string& PlayerName() const { return Data().playerName; }
    void SetPlayerName(std::string value) { Edit().playerName = std::move(value); }
    int HeadId() const { return Data().headId; }
    // Does not look the id up in headList; a caller that needs an owned portrait asks HasHead
    // first.
    void SetHeadId(int value) { Edit().headId = value; }
    int HeadBgId() const { return Data().headBgId; }
    // Like SetHeadId, accepts an id that headList lacks.
    void SetHeadBgId(int value) { Edit().headBgId = value; }
    bool BSound() const { return Data().bSound; }
    // Only records the choice. No event is sent from here or from the other setting switches, so
    // the caller applies the change.
    void SetBSound(bool value) { Edit().bSound = value; }
    bool BMusic() const { return Data().bMusic; }
    void SetBMusic(bool value) { Edit().bMusic = value; }
    bool BShake() const { return Data().bShake; }
    void SetBShake(bool value) { Edit().bShake = value; }
    bool BWeaken() const { return Data().bWeaken; }
    void SetBWeaken(bool value) { Edit().bWeaken = value; }
    bool BRocker() const { return Data().bRocker; }
    void SetBRocker(bool value) { Edit().bRocker = value; }
    bool BFrame() const { return Data().bFrame; }
    void SetBFrame(bool value) { Edit().bFrame = value; }
    int LogOnDay() const { return Data().logOnDay; }
    void SetLogOnDay(int value) { Edit().logOnDay = value; }
    bool NewHead() const { return Data().newHead; }
    // One flag for all heads. RemoveNewGetHead does not lower it, even when it takes out the last
    // new id.
    void SetNewHead(bool value) { Edit().newHead = value; }
    int64_t LastTime() const { return Data().lastTime; }
    void SetLastTime(int64_t value) { Edit().lastTime = value; }
    int64_t LastFiveTime() const { return Data().lastFiveTime; }
    void SetLastFiveTime(int64_t value) { Edit().lastFiveTime = value; }
    DateTime RegisterGameTime() const { return Data().registerGameTime; }
    void SetRegisterGameTime(DateTime value) { Edit().registerGameTime = value; }
    DateTime LastGameTime() const { return Data().lastGameTime; }
    void SetLastGameTime(DateTime value) { Edit().lastGameTime = value; }
    DateTime FirstPayTime() const { return Data().firstPayTime; }
    void SetFirstPayTime(DateTime value) { Edit().firstPayTime = value; }
    DateTime LastPayTime() const { return Data().lastPayTime; }
    void SetLastPayTime(DateTime value) { Edit().lastPayTime = value; }
    int PayCnt() const { return Data().payCnt; }
    // Replaces the count instead of adding to it: going from 2 to 3 means passing 3.
    void SetPayCnt(int value) { Edit().payCnt = value; }
    // Reads the counter getEquipCnt; the "Get" belongs to the field's name, and nothing is handed
    // out.
    int GetEquipCnt() const { return Data().getEquipCnt; }
    void SetGetEquipCnt(int value) { Edit().getEquipCnt = value; }
    // Reads getPowerCnt in the same way and gives no power.
    int GetPowerCnt() const { return Data().getPowerCnt; }
    void SetGetPowerCnt(int value) { Edit().getPowerCnt = value; }
    bool IsFirstEquip() const { return Data().isFirstEquip; }
    void SetIsFirstEquip(bool value) { Edit().isFirstEquip = value; }
    int LastPlayLevel() const { return Data().lastPlayLevel; }
    void SetLastPlayLevel(int value) { Edit().lastPlayLevel = value; }
    bool IsFirstPlay() const { return Data().isFirstPlay; }
    void SetIsFirstPlay(bool value) { Edit().isFirstPlay = value; }
    bool IsNewPlayer() const { return Data().isNewPlayer; }
    void SetIsNewPlayer(bool value) { Edit().isNewPlayer = value; }
    int LifeTime() const { return Data().lifeTime; }
    void SetLifeTime(int value) { Edit().lifeTime = value; }
    int PlayGameCnt() const { return Data().playGameCnt; }
    void SetPlayGameCnt(int value) { Edit().playGameCnt = value; }
    int64_t LastRecoverPowerTime() const { return Data().lastRecoverPowerTime; }
    // Passing -1 puts the stamp back to "never".
    void SetLastRecoverPowerTime(int64_t value) { Edit().lastRecoverPowerTime = value; }
    int VideoPowerCnt() const { return Data().videoPowerCnt; }
    // The record does not reset this count or the three after it by itself; a caller that wants a
    // fresh start sets 0.
    void SetVideoPowerCnt(int value) { Edit().videoPowerCnt = value; }
    int DiamondPowerCnt() const { return Data().diamondPowerCnt; }
    void SetDiamondPowerCnt(int value) { Edit().diamondPowerCnt = value; }
    int VideoQuickOfflineCnt() const { return Data().videoQuickOfflineCnt; }
    void SetVideoQuickOfflineCnt(int value) { Edit().videoQuickOfflineCnt = value; }
    int QuickOfflineCnt() const { return Data().quickOfflineCnt; }
    void SetQuickOfflineCnt(int value) { Edit().quickOfflineCnt = value; }
    int ClientExp() const { return Data().clientExp; }
    void SetClientExp(int value) { Edit().clientExp = value; }
    int ClientLv() const { return Data().clientLv; }
    void SetClientLv(int value) { Edit().clientLv = value; }

    /// A head not yet owned is also marked as new, and its red dot is refreshed.
    void AddHead(int id);
    // Portraits and frames share one list, so their ids must not overlap; the defaults 20001 and
    // 30001 show the two kinds apart.
    bool HasHead(int id) const { return Holds(Data().headList, id); }
    // Appends without searching. AddHead calls it only for a head that is not yet owned.
    void AddNewGetHead(int id) { Edit().newGetHeadList.push_back(id); }
    // Asks about a single head, whereas NewHead() is one flag for them all.
    bool CheckNewGetHead(int id) const { return Holds(Data().newGetHeadList, id); }
    // Marks the record dirty even when the id is not in the list.
    void RemoveNewGetHead(int id) { RemoveFirst(Edit().newGetHeadList, id); }

    // An id that is already unlocked changes nothing and asks for no save.
    void NewUnlockSkill(int id);
    // Does not mark the record dirty, so call Save after changing the list. The reference ends
    // with the next Load.
    std::vector<int>& GetUnlockSkills() { return Data().unlockSkills; }
    bool SkillHasUnlock(int id) const { return Holds(Data().unlockSkills, id); }

private:
    // Load calls this only when it found no stored state, so a stored record is not granted the
    // starting weapons again.
    void OnInitData() override;
};

}  // namespace horde
