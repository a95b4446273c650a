// The middle of the start: the supplements, the resource pack, and the module inside it.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"
#include "engine/ports/WebRequest.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/Outages.h"
#include "framework/PackUtil.h"
#include "framework/Settings.h"
#include "framework/StringEncrypt.h"
#include "framework/app/GameApp.h"

namespace horde {
namespace {

// Shares of the first phase's progress.
constexpr float supplementsShare = 25;
constexpr float downloadShare = 25;
// Of a served digest text that names another pack, or none, the log shows this much: a wrong page may be served.
constexpr size_t shownDigestBytes = 100;
// After a whole pack with another digest than the served one, while the server gives the same digest, the pack is
// fetched again only after a wait that starts here and doubles with each such pack, up to the longest.
constexpr float firstRefetchWait = 5;
constexpr float longestRefetchWait = 60;

Path StoredDigest() {
    return GameApp::root() / "game.meta";
}

/// The start of a served text, quoted, for the log.
std::string Excerpt(std::string_view text) {
    return QuotedStart(text, shownDigestBytes);
}

float RefetchWait(int refusals) {
    return std::min(longestRefetchWait, std::ldexp(firstRefetchWait, std::min(refusals, 16) - 1));
}

/// Waits for the request, and meanwhile moves the progress from `from` through `share`.
Task ShowProgressOf(std::shared_ptr<WebRequest> request, float from, float share) {
    while (!request->done) {
        GameApp::Instance().UpdateLoadingState(GameLoadingState::LoadingHotFix,
                                               from + std::trunc(request->progress * share));
        co_await NextFrame();
    }
}

/// The key that the module must be signed for. Without one no module can load, and the start stops.
std::string ModuleKey() {
    const std::optional<std::string> key = FromHex(Settings::Current().modulePublicKey);
    if (!key || key->empty()) Fail("cannot load the module: the setting modulePublicKey holds no key");
    return *key;
}

/// The pack's digest comes from the same server as the pack, so it proves nothing about who wrote the code.
void CheckSignature(std::string_view key, std::string_view module, const std::optional<std::string>& signature) {
    if (!signature) Fail("cannot load the module: it has no signature");
    if (!Ed25519::Verify(key, module, *signature)) Fail("cannot load the module: its signature is wrong");
}

/// Whether a pack's index reads whole and its module's signature holds. A pack that is not must neither replace the
/// stored one nor stand for it; why is said the first time in a run, as `said` records.
bool IsWhole(std::string_view bytes, std::string_view source, bool& said) {
    const std::string key = ModuleKey();  // outside the try: a missing key is the deployment's fault, not the pack's
    try {
        const PackUtil::InMemory contents(bytes, source);
        std::optional<std::string> signature;
        if (contents.Contains(GameApp::signatureEntry)) signature = contents.Get(GameApp::signatureEntry);
        CheckSignature(key, contents.Get(GameApp::moduleEntry), signature);
        return true;
    } catch (const std::exception& failure) {
        if (!std::exchange(said, true)) {
            Debug::LogError("Refused the pack {}, which will be fetched again: {}", source, failure.what());
        }
        return false;
    }
}

}  // namespace

Path GameApp::root() {
    return PackUtil::Root();
}

std::string GameApp::getHotfixPath() {
    return fmt::format("{}/{}/{}/{}/", GameConfig::RemoteAddress, GameConfig::channel, GameConfig::version,
                       GameConfig::CatalogPath);
}

std::string GameApp::GetWebRequestPath(std::string_view name) {
    const std::string path = fmt::format("{}/{}", Engine::Current().folders.streaming.string(), name);
    return path.find("://") == std::string::npos ? "file://" + path : path;
}

void GameApp::HotUpdate() {
    StartRoutine(Stoppable(DownLoadAssets()));
}

Task GameApp::DownLoadAssets() {
    co_await LoadSupplements();
    Debug::Log("下载完成");
    co_await DownloadHot();

    const std::string module = PackUtil::Get(moduleEntry);
    Debug::Log("代码长度{}", module.size());
    // Checked again as it is read: the file may have changed on the disk since it was checked.
    std::optional<std::string> signature;
    if (PackUtil::ContainFile(signatureEntry)) signature = PackUtil::Get(signatureEntry);
    CheckSignature(ModuleKey(), module, signature);
    InitContext(Engine::Current().ports.modules.Load(module));
}

Task GameApp::LoadSupplements() {
    UpdateLoadingState(GameLoadingState::LoadingHotFix, 0);
    const float share = supplementsShare / AOTMetaAssemblyFiles.size();
    float finished = 0;
    for (const std::string_view name : AOTMetaAssemblyFiles) {
        const std::shared_ptr<WebRequest> request = WebRequest::Get(GetWebRequestPath(name));
        co_await ShowProgressOf(request, finished, share);
        finished += share;
        if (request->Succeeded()) {
            const int result = Engine::Current().ports.modules.TakeSupplement(request->body);
            Debug::Log("supplement {}, mode SuperSet, result {}", name, result);
        } else {
            Debug::Log(request->error);
        }
    }
    UpdateLoadingState(GameLoadingState::LoadingHotFix, supplementsShare);
}

Task GameApp::DownloadHot() {
    co_await CheckRemotePack();
    co_await DownloadPack();
    if (!packInMemory) PackUtil::prepare(PackUtil::StoredPack());
    Debug::Log("下载代码完成");
}

Task GameApp::CheckRemotePack() {
    const std::string address = getHotfixPath().append(remoteDigest);
    std::shared_ptr<WebRequest> request;
    while (true) {
        Debug::Log("md5path: {}", address);
        request = WebRequest::Get(address, Settings::Current().TextBounds());
        co_await UntilDone(request);
        Outages::Note(*request);
        if (request->Succeeded() && NamesADigest(request->body, address)) break;
        co_await ShowErrorAndWait();
    }
    showLoadingError(false);
    RemoteMd5 = request->body;

    // Compared as digests, not as texts: the served one may be written by hand.
    const std::optional<std::string> remote = StringEncrypt::PackDigestNamedBy(RemoteMd5);
    const std::optional<std::string> local = ReadTextIfExists(StoredDigest());
    const bool sameText = local && StringEncrypt::PackDigestNamedBy(*local) == remote;
    Debug::Log("md5{}", sameText ? "True" : "False");
    const Path pack = PackUtil::StoredPack();
    bDownloadLua = !sameText || !std::filesystem::exists(pack);
    if (!bDownloadLua) {
        std::string stored = ReadBytes(pack);
        // A stored pack that fails the checks (a disk fault, or one that an older build stored) counts as missing.
        bDownloadLua =
            StringEncrypt::PackDigest(stored) != remote || !IsWhole(stored, pack.string(), storedRefusalSaid);
    }
    if (!bDownloadLua) Debug::Log("lua no change");
}

Task GameApp::DownloadPack() {
    const std::string address = getHotfixPath().append(remotePack);
    int refusals = 0;  // whole packs with another digest than the served one, which the server then gave again
    while (bDownloadLua) {
        UpdateLoadingState(GameLoadingState::LoadingHotFix, supplementsShare);
        const std::shared_ptr<WebRequest> request = WebRequest::Get(address, Settings::Current().PackBounds());
        Debug::Log("下载{}", address);
        co_await ShowProgressOf(request, supplementsShare, downloadShare);
        Outages::Note(*request);

        if (!request->Succeeded()) {
            co_await ShowErrorAndWait();
            continue;
        }
        const std::string digest = StringEncrypt::PackDigest(request->body);
        const bool served = IsServedDigest(digest, address);
        if (served && IsWhole(request->body, address, downloadRefusalSaid)) {
            UpdateLoadingState(GameLoadingState::LoadingHotFix, supplementsShare + downloadShare);
            showLoadingError(false);
            co_await StorePack(request->body, digest);
            co_return;
        }
        // Let go of the body first: the check that follows may read the stored pack whole.
        std::string().swap(request->body);
        const std::optional<std::string> refusedDigest = StringEncrypt::PackDigestNamedBy(RemoteMd5);
        co_await ShowErrorAndWait();
        // Another pack may have been published since the digest was fetched.
        co_await CheckRemotePack();
        if (served || !bDownloadLua || StringEncrypt::PackDigestNamedBy(RemoteMd5) != refusedDigest) continue;
        // Or a cache still serves the old pack, or the old digest: it is met again later, and less often each time.
        showLoadingError(true);
        co_await Seconds(RefetchWait(++refusals));
        co_await CheckRemotePack();
    }
}

Task GameApp::ShowErrorAndWait() {
    showLoadingError(true);
    co_await Seconds(GameConfig::networkWait);
}

bool GameApp::NamesADigest(std::string_view text, std::string_view source) {
    if (StringEncrypt::PackDigestNamedBy(text)) return true;
    if (!std::exchange(noDigestSaid, true)) {
        Debug::LogError("The server gives {} for {}, which names no pack digest, and it will be asked for again",
                        Excerpt(text), source);
    }
    return false;
}

bool GameApp::IsServedDigest(std::string_view digest, std::string_view source) {
    if (digest == StringEncrypt::PackDigestNamedBy(RemoteMd5)) return true;
    if (!std::exchange(digestMismatchSaid, true)) {
        Debug::LogError(
            "The pack {} has the digest {}, but the server gives {} for it, and it will be fetched again "
            "at once when the served digest changes, and otherwise less often each time",
            source, digest, Excerpt(RemoteMd5));
    }
    return false;
}

Task GameApp::StorePack(std::string& datas, std::string_view md5) {
    // Kept in hand until the disk takes it: fetching it again would not make room.
    while (const std::optional<std::string> refusal = TryToStorePack(datas, md5)) {
        // A folder that holds a pack has played, and plays on: the old pack is still whole and stays stored, and the
        // next start, finding its digest, fetches the new one again.
        if (std::filesystem::exists(PackUtil::StoredPack())) {
            Debug::LogDiskError(fmt::format(
                "Cannot store the new pack, so this run plays it from memory, and the next start fetches it again: {}",
                *refusal));
            diskNotice =
                fmt::format("The new game data cannot be stored, so it is played without being kept: {}", *refusal);
            PackUtil::Hold(std::move(datas));
            packInMemory = true;
            co_return;
        }
        // The first start has nothing else to play, and waits for the disk as for the network.
        if (!std::exchange(storeFailing, true)) {
            Debug::LogDiskError(fmt::format("Cannot store the pack, and will try again: {}", *refusal));
        }
        diskNotice = fmt::format("Waiting for the disk to take the game data, which it refuses: {}", *refusal);
        co_await Seconds(GameConfig::networkWait);
    }
    diskNotice.clear();
}

std::optional<std::string> GameApp::TryToStorePack(std::string_view datas, std::string_view md5) {
    try {
        unZipLua(datas, md5);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

void GameApp::unZipLua(std::string_view datas, std::string_view md5) {
    // The pack first: a start that is cut off in between finds the old digest, and fetches the pack again.
    ReplaceFile(PackUtil::StoredPack(), datas);
    ReplaceFile(StoredDigest(), std::string(byteOrderMark).append(md5));
}

}  // namespace horde
