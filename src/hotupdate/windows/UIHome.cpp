// The home window: choose a kind of battle, a level and what the hero takes along, or go on with a saved battle.

#include "battle/hero/Player.h"
#include "data/ConfigManager.h"
#include "data/records/GameChallengeData.h"
#include "data/records/LevelData.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/EquipManager.h"
#include "hotupdate/managers/PlayerManager.h"
#include "hotupdate/windows/LocalText.h"
#include "hotupdate/windows/Pictures.h"
#include "ui/UIBase.h"
#include "ui/scroll/UIInfiniteTable.h"

namespace horde {

// Clicks and equipment tiles are set up once in OnCreate, while Init reads the settings, the level
// kind, the worn pieces and the saved battle anew. `selected` is an index into `levels`, not a
// level id, so both are replaced together in ShowKind. The level list draws its rows through
// SetUpRow and FillRow, and a click on a row or tile changes the state and then redraws from it.
class UIHome final : public UIBase {
public:
    HORDE_MORE_FIELDS(UIBase, sound, music, tabs, scroll, list, noLevels, weaponRow, weaponText, skillRow, skillText,
                      skillIcons, noSkillIcon, start, resume, resumeText)

private:
    /// A piece of equipment to wear, or `EquipManager::nothing`.
    struct Choice {
        int slot;
        int piece;
        std::string description;
        Node* frame;  // shown while it is worn
    };

    void OnCreate() override;
    void Init(const std::any& data) override;

    void ShowKind(EEnterGameType newKind);
    void SetUpRow(Node& row);
    void FillRow(Node& row, int index, int rowNumber);
    void StartBattle() const;
    void ShowSavedBattle();

    void AddWeaponChoices();
    void AddSkillChoices();
    void AddChoice(int slot, int piece, const Sprite* icon, std::string description);
    void ShowEquipment();

    Toggle* sound = nullptr;
    Toggle* music = nullptr;
    std::vector<Button*> tabs;  // by EEnterGameType
    ScrollRect* scroll = nullptr;
    UIInfiniteTable* list = nullptr;
    Node* noLevels = nullptr;
    Node* weaponRow = nullptr;
    Text* weaponText = nullptr;
    Node* skillRow = nullptr;
    Text* skillText = nullptr;
    std::vector<const Sprite*> skillIcons;  // by the piece's `subType`, from 1
    const Sprite* noSkillIcon = nullptr;
    Button* start = nullptr;
    Button* resume = nullptr;
    Text* resumeText = nullptr;

    EEnterGameType kind = EEnterGameType::Common;
    std::vector<const LevelConfigData*> levels;  // of that kind
    int selected = 0;                            // among them
    // Indexed by row number, it holds the index in `levels` that the row shows at present.
    std::vector<int> levelOfRow;                 // the list reuses its rows
    std::vector<Choice> choices;
};

HORDE_COMPONENT(UIHome);

namespace {

bool IsCleared(const LevelConfigData& level) {
    // Either record is enough: a best result for the level or its completed challenge.
    return Saved<ChapterData>().BestRecordDic().Contains(level.id) ||
           Saved<GameChallengeData>().CheckMainChallengeIsComplete(level.id);
}

std::string Headed(std::string_view name, std::string_view notes) {
    return fmt::format("<b><color=#ffd23fff>{}</color></b>  {}", name, notes);
}

}  // namespace

void UIHome::OnCreate() {
    AddToggleListener(*sound, [](bool on) { Module::Player().SetBSound(on); });
    AddToggleListener(*music, [](bool on) { Module::Player().SetBMusic(on); });
    for (int i = 0; i < std::ssize(tabs); ++i) {
        // A tab's place in the vector is its enum value, so the tabs must be ordered like
        // EEnterGameType.
        AddClick(*tabs[i], [this, i] { ShowKind(static_cast<EEnterGameType>(i)); });
    }
    AddClick(*start, [this] { StartBattle(); });
    AddClick(*resume, [] { Module::Chapter().ResumeBattle(true); });
    AddWeaponChoices();
    AddSkillChoices();
}

void UIHome::Init(const std::any&) {
    // Set silently, because the listeners from OnCreate would otherwise write the value just read
    // back to the player's settings.
    sound->SetIsOnSilently(Module::Player().BSound());
    music->SetIsOnSilently(Module::Player().BMusic());
    ShowKind(Module::Chapter().BattleType());
    ShowEquipment();
    ShowSavedBattle();
}

// Levels

/// Selects the level last played, or the one after it once that is cleared.
void UIHome::ShowKind(EEnterGameType newKind) {
    kind = newKind;
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->GetNode().Get("chosen").SetActive(i == EnumValue(kind));

    levels = ChapterManager::LevelsOf(kind);
    selected = 0;
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i) {
        // A cleared level adds 1 and so selects the next. If the last played level is not of this
        // kind, nothing matches and the first stays selected.
        if (levels[i]->id == Module::Chapter().BattleLvId()) selected = i + IsCleared(*levels[i]);
    }
    // With 5 levels and the last one cleared, 5 comes back to 4. An empty list gives -1, which is
    // raised to 0.
    selected = std::max(std::min(selected, count - 1), 0);
    noLevels->SetActive(levels.empty());

    list->InitList([this](Node& row) { SetUpRow(row); },
                   [this](Node& row, int index, int rowNumber) { FillRow(row, index, rowNumber); }, count);
    // Scrolling by the selection's share of the list always leaves its row in view.
    scroll->SetNormalizedPosition(1 - static_cast<float>(selected) / static_cast<float>(std::max(count - 1, 1)),
                                  ScrollRect::Y);
}

void UIHome::SetUpRow(Node& row) {
    row.SetActive(true);
    // The handler keeps the row number and looks the level up when clicked. A level index captured
    // here would go stale as soon as scrolling gives the row to another level.
    AddClick(row.GetComponent<Button>(), [this, rowNumber = levelOfRow.size()] {
        selected = levelOfRow[rowNumber];
        // Refills the rows, so the mark leaves the old selection as well as appearing on the new
        // one.
        list->RefreshData();
    });
    // Rows are numbered in the order they are set up. FillRow relies on the list passing the same
    // numbers.
    levelOfRow.push_back(0);
}

void UIHome::FillRow(Node& row, int index, int rowNumber) {
    levelOfRow.at(rowNumber) = index;
    const LevelConfigData& level = *levels.at(index);
    const MonsterConfigData* boss = AppContext::Config().GetMonsterCfgById(level.bossId);
    row.Get("chosen").SetActive(index == selected);
    row.Get("cleared").SetActive(IsCleared(level));
    row.Get("name").GetComponent<Text>().text = fmt::format("{}. {}", index + 1, level.name);
    // A level whose boss has no row gets an empty text and no portrait. Both must be written even
    // then, since a reused row still carries those of its former level.
    row.Get("boss").GetComponent<Text>().text = boss ? Localized("Home.Boss", boss->monsterName) : "";
    row.Get("portrait").GetComponent<Image>().overrideSprite = boss ? &PortraitOf(*boss) : nullptr;
}

void UIHome::StartBattle() const {
    if (levels.empty()) return;
    // Gives up the saved battle before the new one is entered, so that the chosen level does not
    // start from the old record.
    Module::Chapter().AbandonBattle();
    Module::Chapter().EnterGame(kind, levels.at(selected)->id, true);
}

/// The start button stands in the middle, or makes room for the other.
void UIHome::ShowSavedBattle() {
    const bool saved = Module::Chapter().HasSavedBattle();
    resume->GetNode().SetActive(saved);
    const Vector2 resumePlace = resume->GetNode().GetComponent<RectTransform>().AnchoredPosition();
    // Mirrors the other button: with that at x = 200, start moves to -200, and without a saved
    // battle it returns to 0. Both share the same height.
    start->GetNode().GetComponent<RectTransform>().SetAnchoredPosition({saved ? -resumePlace.x : 0, resumePlace.y});
    if (!saved) return;
    const LevelConfigData& level = *AppContext::Config().GetLevelCfgById(Module::Chapter().BattleLvId());
    // A saved wave of 0 is shown as 1.
    resumeText->text = Localized("Home.Saved", level.name, std::max(Saved<LevelData>().Data().nowWave, 1));
}

// Equipment

void UIHome::AddWeaponChoices() {
    for (const EquipConfigData* piece : Module::Equip().Choices(EquipManager::weaponSlot)) {
        const HeroSkillConfigData* weapon = AppContext::Config().GetSkillCfgById(piece->mainSkillID);
        // A piece whose weapon has no table row gets no tile.
        if (!weapon) continue;
        AddChoice(EquipManager::weaponSlot, piece->iD, &IconOf(*weapon), Headed(weapon->skillName, weapon->skilltxt));
    }
}

void UIHome::AddSkillChoices() {
    // The first tile wears nothing, which is how a skill is taken off. The weapons have no such
    // tile.
    AddChoice(EquipManager::skillSlot, EquipManager::nothing, noSkillIcon, Localized("Home.NoSkill"));
    for (const EquipConfigData* piece : Module::Equip().Choices(EquipManager::skillSlot)) {
        const EquipSkillConfigData& skill = Player::SkillOf(*piece);
        // `subType` counts from 1, so 2 takes `skillIcons[1]`. A value of 0, or one past the
        // icons, gets the same picture as no skill.
        const bool hasIcon = piece->subType >= 1 && piece->subType <= std::ssize(skillIcons);
        AddChoice(EquipManager::skillSlot, piece->iD, hasIcon ? skillIcons[piece->subType - 1] : noSkillIcon,
                  Headed(skill.name, skill.notes));
    }
}

void UIHome::AddChoice(int slot, int piece, const Sprite* icon, std::string description) {
    Node& tile = Instantiate("EquipTile", slot == EquipManager::weaponSlot ? weaponRow : skillRow);
    tile.Get("icon").GetComponent<Image>().sprite = icon;
    // Wearing a piece redraws the frames of all tiles, because the one worn before must lose its
    // own.
    AddClick(tile.GetComponent<Button>(), [this, slot, piece] {
        Module::Equip().WearEquip(slot, piece);
        ShowEquipment();
    });
    // The frame belongs to the tile, so a tile must live as long as its entry here.
    choices.push_back({slot, piece, std::move(description), &tile.Get("chosen")});
}

/// With no weapon worn, the hero takes the weapon that a fresh battle gives, whose words are shown, and the tile of the
/// first piece that gives it, if any, is marked.
void UIHome::ShowEquipment() {
    const bool noWeapon = Module::Equip().GetWearEquipId(EquipManager::weaponSlot) == EquipManager::nothing;
    const int starting = noWeapon ? Player::StartingWeaponId() : 0;
    if (noWeapon) {
        const HeroSkillConfigData* weapon = AppContext::Config().GetSkillCfgById(starting);
        weaponText->text = weapon ? Headed(weapon->skillName, weapon->skilltxt) : "";
    }
    bool marked = false;  // the tile of the starting weapon
    for (const Choice& choice : choices) {
        const bool isWeapon = choice.slot == EquipManager::weaponSlot;
        // This also marks the tile for no skill, since `nothing` is then both the piece of the
        // tile and the id worn.
        bool chosen = choice.piece == Module::Equip().GetWearEquipId(choice.slot);
        if (isWeapon && noWeapon) {
            const EquipConfigData* piece = Module::Equip().GetEquipCfg(choice.piece);
            // When two pieces give the same starting weapon, `marked` limits the frame to the
            // first, as a single weapon is in use.
            chosen = !marked && piece && piece->mainSkillID == starting;
            marked = marked || chosen;
        }
        choice.frame->SetActive(chosen);
        if (chosen) (isWeapon ? weaponText : skillText)->text = choice.description;
    }
}

}  // namespace horde
