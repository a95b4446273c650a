/*
 * Turns saved states into JSON text and back for the state classes instantiated at the end. Load
 * fills a new state from the text, notes which stored members it could not keep, swaps it in and
 * then runs one of two hooks. In the other direction Edit or Save raises the dirty flag, and
 * GetJsonStr rebuilds its cached text and lowers the flag. A change made through Data alone can
 * therefore stay out of the text until Save is called.
 */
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

namespace {

/// Adds the places of the members of `stored` that `written` lacks, where `written` is what the state read from
/// `stored` writes: each is a member that the state has no field for.
void FindUnknownMembers(const Json& stored, const Json& written, const std::string& place,
                        std::vector<std::string>& unknown) {
    // Extends the path by one step: "giftList" and "1" give "giftList.1", while an empty path
    // gives the step alone.
    const auto below = [&](std::string_view step) {
        return place.empty() ? std::string(step) : fmt::format("{}.{}", place, step);
    };
    // Scalars and values of different kinds match neither branch, as this looks for lost names,
    // not for changed values.
    if (stored.IsObject() && written.IsObject()) {
        for (const Json::Member& member : stored.Members()) {
            // A missing member is recorded once, by its own place, without listing what lies
            // inside it.
            const Json* kept = written.Find(member.name);
            kept ? FindUnknownMembers(member.value, *kept, below(member.name), unknown)
                 : unknown.push_back(below(member.name));
        }
    } else if (stored.IsArray() && written.IsArray() && stored.Elements().size() == written.Elements().size()) {
        // Elements are paired by position, which only makes sense for arrays of equal length.
        for (size_t i = 0; i < stored.Elements().size(); ++i) {
            FindUnknownMembers(stored.Elements()[i], written.Elements()[i], below(std::to_string(i)), unknown);
        }
    }
}

}  // namespace

template <class T>
IData<T>* IData<T>::instance = nullptr;

template <class T>
IData<T>::IData() {
    // A second record of the same state class works, but Instance keeps giving the first.
    if (!instance) instance = this;
}

template <class T>
IData<T>::~IData() {
    // Destroying an unregistered record must not hide the registered one.
    if (instance == this) instance = nullptr;
}

template <class T>
IData<T>* IData<T>::Instance() {
    return instance;
}

template <class T>
const std::string& IData<T>::GetJsonStr() {
    // Load empties the cached text, which forces a rebuild here without the record being dirty.
    if (jsonStr.empty() || bDirty) jsonStr = state ? ToJson(*state) : "null";
    bDirty = false;
    return jsonStr;
}

template <class T>
void IData<T>::Save(bool force) {
    bDirty = true;
    // One flag serves all records, and an unforced save does not withdraw an earlier request.
    if (force) AppContext::Data().HasForce = true;
}

template <class T>
void IData<T>::Load(std::string_view text) {
    // Parsing and reading work on locals, so an exception from them leaves the old state and
    // cached text in place.
    auto fresh = std::make_unique<T>();
    const Json stored = text.empty() ? Json() : Json::Parse(text);
    std::vector<std::string> unknown;
    if (!stored.IsNull()) {
        ReadJson(stored, *fresh);
        // Writing the new state out again shows what it kept; a stored member absent from that
        // text was dropped.
        FindUnknownMembers(stored, Json::Parse(ToJson(*fresh)), "", unknown);
    }
    // A text that holds just a JSON null is logged, then treated as a first run.
    if (stored.IsNull() && !text.empty()) Debug::LogError("请检查数据类型{}", TypeName(typeid(*this)));

    state = std::move(fresh);
    unknownMembers = std::move(unknown);
    jsonStr.clear();
    // The hooks must follow the swap, as they reach the new state through Data().
    stored.IsNull() ? OnInitData() : OnLoadData();
}

// The templates are defined in this file, so a new state class needs a line here or its record
// will not link.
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
