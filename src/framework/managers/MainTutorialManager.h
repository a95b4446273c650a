/// Leads a new player through the home screen, step by step.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "framework/GlobalInstance.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class RectTransform;
struct TutorialConfigData;

// Values follow the order of the list, from None at 0 to BtnStartChallenge at 13. A step inserted
// in the middle shifts all later numbers, which matters wherever one is kept as an int.
enum class Step : int {
    None,
    BtnHomeEvo,
    BtnEvoItem,
    BtnEvoUpgrade,
    BtnHomeBattle,
    BtnHomePatrol,
    BtnGetPatrol,
    BtnStartGame,
    BtnHomeShop,
    BtnNormalBox,
    BtnHomeEquip,
    BtnEquipItem,
    BtnWearEquip,
    BtnStartChallenge,
};

// Two general clicks come first, so each button's event is one above its step: BtnHomeEvo is 1 and
// ClickBtnHomeEvo is 2. To keep that offset, add a new button at the same place in both lists.
enum class StepEvent : int {
    FullClick,
    HollowClick,
    ClickBtnHomeEvo,
    ClickBtnEvoItem,
    ClickBtnEvoUpgrade,
    ClickBtnHomeBattle,
    ClickBtnHomePatrol,
    ClickBtnGetPatrol,
    ClickBtnStartGame,
    ClickBtnHomeShop,
    ClickBtnNormalBox,
    ClickBtnHomeEquip,
    ClickBtnEquipItem,
    ClickBtnWearEquip,
    ClickBtnStartChallenge,
};

/// A tutorial step with the controls that it points at.
struct StepData {
    // Handles rather than raw pointers, because a control may be destroyed while the step still
    // refers to it; test each one before use.
    std::vector<Handle<RectTransform>> tranList;
    Step step = Step::None;
};

class MainTutorialManager : public ITick, public GlobalInstance<MainTutorialManager> {
public:
    virtual const TutorialConfigData* GetConfig(Step /*step*/) { NotImplemented(); }
    virtual void OnStepEvent(StepEvent /*stepEvt*/) { NotImplemented(); }
    virtual bool CheckTutorial(Step /*step*/) { NotImplemented(); }
    virtual void ShowTutorial(Step /*step*/, RectTransform* /*target1*/, RectTransform* /*target2*/,
                              RectTransform* /*target3*/) {
        NotImplemented();
    }
    virtual void OnShowStep(Step /*step*/) { NotImplemented(); }
    virtual void OnFinishStep(Step /*step*/) { NotImplemented(); }
    virtual void AddGuideShopIndex() { NotImplemented(); }
};

}  // namespace horde
