#include "data/records/IData.h"

#include "data/records/ChallengeData.h"
#include "data/records/ChapterData.h"
#include "data/records/DialogData.h"
#include "data/records/EquipData.h"
#include "data/records/EvolutionData.h"
#include "data/records/FundData.h"
#include "data/records/GameChallengeData.h"
#include "data/records/ItemData.h"
#include "data/records/LevelData.h"
#include "data/records/MonthCardData.h"
#include "data/records/OfflineData.h"
#include "data/records/PayLocalData.h"
#include "data/records/PlayerData.h"
#include "data/records/ShopData.h"
#include "data/records/SignInData.h"
#include "data/records/TutorialData.h"
#include "engine/core/TypeName.h"
#include "engine/io/Json.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainDataManager.h"
#include "framework/managers/PayOrderData.h"

namespace horde {

template <class T>
IData<T>* IData<T>::instance = nullptr;

template <class T>
IData<T>::IData() {
    if (!instance) instance = this;
}

template <class T>
IData<T>::~IData() {
    if (instance == this) instance = nullptr;
}

template <class T>
IData<T>* IData<T>::Instance() {
    return instance;
}

template <class T>
const std::string& IData<T>::GetJsonStr() {
    if (jsonStr.empty() || bDirty) jsonStr = state ? ToJson(*state) : "null";
    bDirty = false;
    return jsonStr;
}

template <class T>
void IData<T>::Save(bool force) {
    bDirty = true;
    if (force) AppContext::Data().HasForce = true;
}

template <class T>
void IData<T>::Load(std::string_view text) {
    auto fresh = std::make_unique<T>();
    const Json stored = text.empty() ? Json() : Json::Parse(text);
    if (!stored.IsNull()) ReadJson(stored, *fresh);
    if (stored.IsNull() && !text.empty()) Debug::LogError("请检查数据类型{}", TypeName(typeid(*this)));

    state = std::move(fresh);
    jsonStr.clear();
    stored.IsNull() ? OnInitData() : OnLoadData();
}

template class IData<ChallengeInfo>;
template class IData<ChapterInfo>;
template class IData<DialogInfo>;
template class IData<EquipInfo>;
template class IData<EvolutionInfo>;
template class IData<FundInfo>;
template class IData<GameChallengeInfo>;
template class IData<Item>;
template class IData<LevelInfo>;
template class IData<MonthCardInfo>;
template class IData<OfflineInfo>;
template class IData<PayLocal>;
template class IData<PlayerInfo>;
template class IData<ShopInfo>;
template class IData<SignInInfo>;
template class IData<TutorialInfo>;

}  // namespace horde
