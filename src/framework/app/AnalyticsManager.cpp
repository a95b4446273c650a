/*
 * Starts the analytics port when the component is created and, from Login on, sends two property
 * sets along with the events: super properties and user properties. Login stores the player's
 * record and the account id first, because everything after it reads them. Each set has a static
 * part, filled once, which is copied as the base before current values are written over it. Track
 * refreshes both sets and then passes the event on, so Login must have run before the first event.
 */
#include "framework/app/AnalyticsManager.h"

#include "data/ItemId.h"
#include "data/records/PlayerData.h"
#include "engine/Engine.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Settings.h"
#include "framework/app/Platform.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainGameChallengeManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde {
namespace {

AnalyticsPort& Port() {
    return Engine::Current().ports.analytics;
}

}  // namespace

HORDE_COMPONENT(AnalyticsManager);

void AnalyticsManager::OnCreate() {
    SetInstance(this);
    Init();
}

void AnalyticsManager::Init() {
    Port().EnableLog(false);
    Port().Start(Settings::Current().analyticsAppId, Settings::Current().analyticsAddress);
    EnableAutoTrack();
}

void AnalyticsManager::EnableAutoTrack() {
    Port().EnableAutoTrack({"start", "end", "crash", "install", "scene_load", "scene_unload"});
}

void AnalyticsManager::Login() {
    playerData = &Saved<PlayerData>();
    userId = Platform::getInstance().GetAccount();
    Port().Login(userId);
    // The static sets come before the two senders below, which start from copies of them.
    InitStaticSuperPro();
    InitStaticUserPro();
    SetSuperProperties();
    UserSet();
}

// The pointer is null until Login sets it, so the methods here read the record through Require and
// not directly.
const PlayerData& AnalyticsManager::Record() const {
    return Require(playerData, "analytics login");
}

void AnalyticsManager::InitStaticSuperPro() {
    // A second login keeps the set of the first, so is_first_play still tells how the run began
    // even if the record has changed since.
    if (!staticSuperPro.empty()) return;
    staticSuperPro = {{"account_id", userId},
                      {"platform", Platform::getInstance().GetRealChannel()},
                      {"is_first_play", Record().IsFirstPlay()},
                      {"device_id", std::string()}};
}

void AnalyticsManager::InitStaticUserPro() {
    // Also kept from the first login. last_login_time carries LastGameTime, which GameApp::OnQuit
    // writes, as it stood at that moment.
    if (!staticUserPro.empty()) return;
    staticUserPro = {{"account_id", userId},
                     {"register_channel", Platform::getInstance().GetRealChannel()},
                     {"register_time", Record().RegisterGameTime()},
                     {"first_pay_time", Record().FirstPayTime()},
                     {"last_login_time", Record().LastGameTime()}};
}

void AnalyticsManager::SetSuperProperties() {
    MainPlayerManager& player = AppContext::Player();
    superProperties = staticSuperPro;
    // Written again over the copy, since the static set holds the account of the first login while
    // userId follows the latest one.
    superProperties.Set("account_id", userId);
    superProperties.Set("lifetime", Record().LifeTime());
    superProperties.Set("main_level", AppContext::Chapter().ChapterId());
    superProperties.Set("match_levelnum", Record().PlayGameCnt());
    superProperties.Set("begin_coin_num", player.GetItemCount(ItemId::Coin));
    superProperties.Set("begin_diamond_num", player.GetItemCount(ItemId::Diamond));
    superProperties.Set("role_level", player.Lv());
    Port().SetSuperProperties(superProperties);
}

void AnalyticsManager::UserSet() {
    userProperties = staticUserPro;
    userProperties.Set("last_pay_time", Record().LastPayTime());
    userProperties.Set("max_level", AppContext::Chapter().ChapterId());
    userProperties.Set("max_chanlevel", AppContext::GameChallenge().GetMainChallengeWinCnt());
    userProperties.Set("max_role_level", AppContext::Player().Lv());
    userProperties.Set("total_pay_amount", Record().PayCnt());  // the number of payments, despite the name
    userProperties.Set("total_equip_amount", Record().GetEquipCnt());
    userProperties.Set("total_power_amount", Record().GetPowerCnt());
    Port().UserSet(userProperties);
}

void AnalyticsManager::Track(std::string_view eventName, const AnalyticsProperties& properties) {
    // Both sets go out before the event, so the port already has the state of this moment when the
    // event reaches it.
    SetSuperProperties();
    UserSet();
    Port().Track(std::string(eventName), properties);
}

}  // namespace horde
