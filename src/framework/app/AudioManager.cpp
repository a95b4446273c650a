/*
 * Plays looping music on a source of its own, and sound effects on sources that are reused.
 * PlaySound checks the player's setting, the table row and, if asked, the gate; it then parks a
 * Request until the clip is there, and OnClip starts the sound on a free or new record. Records
 * move between two lists: playingSound while in use and audioSounds when free. OnUpdate frees the
 * sounds that have ended, Release those that are stopped.
 */
#include "framework/app/AudioManager.h"

#include "data/ConfigManager.h"
#include "engine/Clock.h"
#include "engine/scene/Register.h"
#include "engine/sound/AudioSource.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde {
namespace {

/// Null for an id without a row, or whose row names no clip.
const SoundConfigData* AudibleRow(ESoundConfig id) {
    const SoundConfigData* row = AppContext::Config().GetSoundCfgById(id);
    return row && !row->soundName.empty() ? row : nullptr;
}

}  // namespace

HORDE_COMPONENT(AudioManager);

void AudioManager::OnCreate() {
    SetInstance(this);
    audioMusic = &GetNode().Add<AudioSource>();
    audioMusic->loop = true;
}

void AudioManager::OnUpdate() {
    std::erase_if(playingSound, [this](Audio* audio) {
        // Loops are left out, because a paused loop is not playing either and must stay in the
        // list for ResumeAllSound. The gate needs no change here: OnClip has already cleared busy
        // for a gated sound that does not loop.
        const bool ended = !audio->bLoop && !audio->source->IsPlaying();
        if (ended) audioSounds.push_back(audio);
        return ended;
    });
}

void AudioManager::PlayMusic(ESoundConfig id) {
    // The exchange returns the previous id, so a request for the current music does nothing, even
    // after StopMusic, which leaves nowMusic as it is; OpenMusic is the way to start it again.
    if (std::exchange(nowMusic, id) == id) return;
    const SoundConfigData* row = AudibleRow(id);
    if (!row) return;
    AppContext::Asset().GetAudio(row->soundName, [this, row](const AudioClip* clip) {
        audioMusic->clip = clip;
        audioMusic->SetVolume(row->magnification);
        OpenMusic();
    });
}

void AudioManager::StopMusic() {
    audioMusic->Stop();
}

void AudioManager::OpenMusic() {
    // With music switched off the clip stays on the source, ready for a later OpenMusic.
    if (AppContext::Player().BMusic()) audioMusic->Play();
}

void AudioManager::PlaySound(ESoundConfig id, std::function<void(int)> onPlay, bool bLoop, bool bInterval) {
    if (!AppContext::Player().BSound()) return;
    const SoundConfigData* row = AudibleRow(id);
    // The gate is tested last because passing it marks it busy; a sound without an audible row
    // must not close it.
    if (!row || (bInterval && !PassGate(id))) return;

    Request* waiting = &requests.Take();
    *waiting = {id, row, std::move(onPlay), bLoop, bInterval};
    AppContext::Asset().GetAudio(row->soundName, [this, waiting](const AudioClip* clip) {
        // The slot is given back and emptied before OnClip runs, so a PlaySound made inside onPlay
        // can take the same slot without disturbing this request.
        requests.Give(*waiting);
        OnClip(std::exchange(*waiting, {}), clip);
    });
}

bool AudioManager::PassGate(ESoundConfig id) {
    Gate& gate = soundDic[id];
    if (gate.busy || Clock::RealTime() <= gate.closedUntil) return false;
    // Holds the gate until the clip arrives, since the length that sets the closing time is not
    // known before.
    gate.busy = true;
    return true;
}

void AudioManager::OnClip(const Request& request, const AudioClip* clip) {
    if (request.bInterval) {
        // Replaces the whole gate. A clip of 2 seconds that arrives at real time 10 closes it up
        // to and including 12; a loop keeps it busy until Release. Without a clip the gate opens
        // again, or the sound would stay blocked.
        soundDic[request.id] = clip ? Gate{request.bLoop, Clock::RealTime() + clip->length} : Gate{};
    }
    if (!clip) return;
    const Audio& audio = Start(request, *clip);
    if (request.onPlay) request.onPlay(audio.audioId);
}

Audio& AudioManager::Start(const Request& request, const AudioClip& clip) {
    Audio& audio = TakeRecord();
    audio.source->clip = &clip;
    audio.source->SetVolume(request.row->magnification);
    audio.source->loop = request.bLoop;
    audio.source->Play();
    audio.bLoop = request.bLoop;
    audio.soundCfgId = request.id;
    audio.audioInterval = Clock::RealTime() + request.row->interval;
    audio.audioId = audioId++;
    playingSound.push_back(&audio);
    return audio;
}

Audio& AudioManager::TakeRecord() {
    // Growing a deque at its end leaves the existing elements in place, so the pointers in both
    // lists stay valid.
    if (audioSounds.empty()) return records.emplace_back(Audio{.source = &GetNode().Add<AudioSource>()});
    Audio& audio = *audioSounds.back();
    audioSounds.pop_back();
    return audio;
}

void AudioManager::Release(Audio& audio) {
    audio.source->Stop();
    audio.bLoop = false;
    // Even when this play was not gated.
    if (const auto gate = soundDic.find(audio.soundCfgId); gate != soundDic.end()) gate->second.busy = false;
    audioSounds.push_back(&audio);
    std::erase(playingSound, &audio);
}

Audio* AudioManager::GetAudio(int id) {
    // Ids count up with each start, so the id of a sound that has ended finds nothing, even when
    // its record plays again under a new id.
    const auto found = std::ranges::find(playingSound, id, &Audio::audioId);
    return found == playingSound.end() ? nullptr : *found;
}

void AudioManager::StopSound(int id) {
    if (Audio* audio = GetAudio(id)) Release(*audio);
}

void AudioManager::StopAllSound(bool bIgnoreLoop) {
    // Runs backwards because Release erases the record from this list; going forwards would skip
    // the one after it.
    for (size_t i = playingSound.size(); i-- > 0;) {
        Audio& audio = *playingSound[i];
        audio.bLoop&& bIgnoreLoop ? audio.source->Pause() : Release(audio);
    }
}

void AudioManager::ResumeAllSound() {
    if (!AppContext::Player().BSound()) return;
    for (size_t i = playingSound.size(); i-- > 0;) {
        if (playingSound[i]->bLoop) playingSound[i]->source->UnPause();
    }
}

}  // namespace horde
