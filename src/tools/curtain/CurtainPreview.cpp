/*
 * Lets a user replay or pause one bullet curtain through the BulletEditor. Choose has to store an
 * id before the component starts, because the start replays `chosenId` at once. Each update then
 * ticks the editor and shows the emitter's progress.
 */
#include "tools/curtain/CurtainPreview.h"

#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tools/curtain/BulletEditor.h"

namespace horde {
namespace {

Barrage ReadCurtain(std::string_view id) {
    std::string known;
    for (const auto& [number, curtain] : ParseBarrages(Resources::GetText("Barrage"))) {
        if (ParseInt(id) == number) return curtain;
        known += fmt::format("{}{}", known.empty() ? "" : ", ", number);
    }
    Fail("no bullet curtain \"{}\"; the ids are {}", id, known);
}

}  // namespace

HORDE_COMPONENT(CurtainPreview);

std::string CurtainPreview::chosenId;

void CurtainPreview::Choose(std::string_view id) {
    // Called only for its throw: an unknown id leaves the earlier `chosenId` in place.
    ReadCurtain(id);
    chosenId = id;
}

void CurtainPreview::OnCreate() {
    replayButton->onClick.Add([this] { Replay(); }, Existence());
    pauseButton->onClick.Add([this] { editor->IsPaused() ? editor->Resume() : editor->Pause(); }, Existence());
}

void CurtainPreview::Replay() {
    // A replay asked for during a pause would otherwise stand still at its first step.
    editor->Resume();
    try {
        editor->Play(ReadCurtain(chosenId));
    } catch (const Error& failure) {
        // With no emitter left, OnUpdate does not write over the failure text.
        editor->Clear();
        status->text = failure.what();
    }
}

void CurtainPreview::OnUpdate() {
    editor->Tick();
    pauseLabel->text = editor->IsPaused() ? "Resume" : "Pause";
    if (const EditorShooter* emitter = editor->Emitter()) {
        const Barrage& curtain = emitter->Data();
        status->text = fmt::format("{}: {}\n{:.1f} of {:.1f} s{}", curtain.ID, curtain.Name, emitter->Time(),
                                   curtain.duration, emitter->IsEnd() ? ", ended" : "");
    }
}

}  // namespace horde
