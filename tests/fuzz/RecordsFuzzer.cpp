// The first byte picks the save file itself or one of its records, and the rest is its text.
#include "Fuzz.h"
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
#include "engine/io/Json.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/PayOrderData.h"

// An input must always take the same path, and PlayerData.cpp would bring the managers in with it.
std::string horde::RandomPlayerName() {
    return "player";
}

namespace horde::fuzz {
namespace {

/// Puts something into every list and map, so that a seed shows the fuzzer all the names.
template <class T>
void Fill(T& value) {
    if constexpr (HasFields<T>) {
        ForEachField(value, [](std::string_view, auto& field) { Fill(field); });
    } else if constexpr (requires { typename T::element_type; }) {
        Fill(*(value = std::make_shared<typename T::element_type>()));
    } else if constexpr (requires { value.has_value(); }) {
        Fill(value.emplace());
    } else if constexpr (requires { value.FindOrAdd({}); }) {
        Fill(value.FindOrAdd({}));
    } else if constexpr (requires { value.emplace_back(); }) {
        typename T::value_type element{};
        Fill(element);
        value.push_back(std::move(element));
    }
}

struct Form {
    std::string (*sample)();
    std::string (*rewrite)(std::string_view text);
};

template <class State>
constexpr Form formOf = {
    [] {
        State state;
        Fill(state);
        return ToJson(state);
    },
    [](std::string_view text) { return ToJson(FromJson<State>(text)); },
};

using SaveFile = OrderedMap<std::string, std::string>;

constexpr Form forms[] = {
    formOf<SaveFile>,      formOf<ChallengeInfo>, formOf<ChapterInfo>,       formOf<DialogInfo>, formOf<EquipInfo>,
    formOf<EvolutionInfo>, formOf<FundInfo>,      formOf<GameChallengeInfo>, formOf<Item>,       formOf<LevelInfo>,
    formOf<MonthCardInfo>, formOf<OfflineInfo>,   formOf<PayLocal>,          formOf<PlayerInfo>, formOf<ShopInfo>,
    formOf<SignInInfo>,    formOf<TutorialInfo>,
};

}  // namespace

std::vector<std::string> Seeds(const Path& /*content*/) {
    std::vector<std::string> seeds;
    for (const Form& form : forms) seeds.push_back(static_cast<char>(seeds.size()) + form.sample());
    return seeds;
}

void Read(std::string_view input) {
    if (input.empty()) return;
    const Form& form = forms[static_cast<unsigned char>(input.front()) % std::size(forms)];
    CheckRoundTrip(form.rewrite(input.substr(1)), form.rewrite);
}

}  // namespace horde::fuzz
