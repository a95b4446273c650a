#include "publish/ContentSlips.h"

#include "engine/io/Crypto.h"
#include "publish/Pack.h"
#include "support/FailureOf.h"

namespace horde {

void ExpectEachRefused(std::span<const ContentSlip> slips) {
    const std::string key = Ed25519::MakeKeyPair().privateKey;
    for (const ContentSlip& slip : slips) {
        const ContentCopy content;
        slip.make(content);
        const TemporaryFolder server;
        ReplaceFile(server.path / "Lua.pack", "an earlier pack");
        ReplaceFile(server.path / "Lua.meta", "its digest");

        const std::string failure = FailureOf([&] { PublishPack(content.path(), "code", key, server.path); });
        // A search, not a comparison: the failure may hold more before or after the expected
        // words.
        EXPECT_NE(failure.find(content.path().string() + slip.message), failure.npos) << failure;
        EXPECT_FALSE(std::filesystem::exists(server.path / "Lua.pack")) << slip.message;
        EXPECT_FALSE(std::filesystem::exists(server.path / "Lua.meta")) << slip.message;
    }
}

}  // namespace horde
