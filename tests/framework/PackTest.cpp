/*
 * Pins the pack format by building packs byte by byte and comparing them with what PackUtil writes
 * and reads. A pack is one key byte, a header length, the header records and then the data blocks.
 * Most tests go through Store, which writes the pack to its fixed place and prepares it, because
 * lookups by name use the index made there. The damage tests also check that a refused pack leaves
 * no index behind. The last tests cover digests, signatures and hex text.
 */
#include "engine/core/Random.h"
#include "engine/io/Crypto.h"
#include "framework/PackUtil.h"
#include "framework/StringEncrypt.h"
#include "framework/Util.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Lowest byte first, so 17 becomes 11 00 00 00 in hex. The casts keep the low eight bits, which
// lets negative numbers through for the damage tests.
std::string Int(int value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

/// A pack whose key is 0, so that the header reads as it is written.
std::string PlainPack(const std::string& header, const std::string& blocks) {
    return '\0' + Int(std::ssize(header)) + header + blocks;
}

std::string Record(const std::string& name, int start, int length) {
    // The leading number counts the name and the two numbers after it, but not itself: a.txt gives
    // 5 + 8 = 13, and the record takes 17 bytes.
    return Int(std::ssize(name) + 8) + name + Int(start) + Int(length);
}

/// A whole pack of `count` empty entries and one that holds "data", under a header of 20 × `count` + 16 bytes.
std::string ManyEntries(int count) {
    // Blocks begin after the key byte, the four length bytes and the header. A record with an
    // eight-digit name takes 4 + 8 + 8 = 20 bytes, and the one for "last" takes 16.
    int start = 5 + 20 * count + 16;
    std::string header;
    // An empty entry still has length 1, since a block starts with its own key byte.
    for (int i = 0; i < count; ++i) header += Record(fmt::format("{:08}", i), start++, 1);
    header += Record("last", start, 5);
    return PlainPack(header, std::string(count, '\0') + '\0' + "data");
}

class Pack : public EngineFixture {
protected:
    void Put(const Path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        ReplaceFile(path, bytes);
    }

    std::string Store(const std::string& bytes) {
        Put(PackUtil::StoredPack(), bytes);
        // The result is the pack with its header readable and its blocks still scrambled.
        return PackUtil::prepare(PackUtil::StoredPack());
    }

    const Path source = dataFolder.path / "source";
    const Path target = dataFolder.path / "deep/target";
};

TEST_F(Pack, IsLaidOutByteForByte) {
    Random::Shared().Script({1});
    const std::string bytes = PackUtil::write({{"a.txt", "\x00\x01\xFF"s}});
    // The first byte is the block's key and the rest are the data XORed with it: 00, 01, FF become
    // FE, FF, 01.
    const std::string block = "\xFE\xFE\xFF\x01";

    std::string header = Int(17) + Record("a.txt", 22, 4);
    // This copy has to be made before the loop below scrambles the header in place. The scrambling
    // covers the header length too.
    const std::string unscrambled = bytes[0] + header + block;
    for (char& byte : header) byte ^= bytes[0];
    EXPECT_EQ(bytes, bytes[0] + header + block);
    EXPECT_EQ(Store(bytes), unscrambled);
}

TEST_F(Pack, AFolderSurvivesPackingAndUnpacking) {
    std::string everyByte;
    for (int i = 0; i < 256; ++i) everyByte += static_cast<char>(i);
    const PackUtil::Entries files = {
        {"empty", ""}, {"z", everyByte}, {"z.tmp", "kept"}, {"sub/source/表.txt", "a\r\nb"}};
    for (const auto& [name, data] : files) Put(source / name, data);
    Put(source / "z.meta", "skipped");
    Put(source / "sub/old.bak", "skipped");
    Put(target / "z", "replaced");
    EXPECT_EQ(PackUtil::collect(source, {".bak"}), files);

    PackUtil::pack(source, PackUtil::StoredPack(), {".bak"});
    PackUtil::unpack(PackUtil::StoredPack(), target);

    for (const auto& [name, data] : files) {
        EXPECT_EQ(PackUtil::Get(name), data) << name;
        EXPECT_EQ(ReadBytes(target / name), data) << name;
    }
    // A name that was skipped is simply not contained, but asking for its data is an error.
    EXPECT_FALSE(PackUtil::ContainFile("z.meta"));
    EXPECT_THROW(PackUtil::Get("sub/old.bak"), Error);
}

TEST_F(Pack, AFailedPackingLeavesNoPack) {
    Store(PackUtil::write({{"a", "old"}}));
    // The source folder was not created. The failure also costs the older pack, as the next line
    // shows.
    EXPECT_ANY_THROW(PackUtil::pack(source, PackUtil::StoredPack()));
    EXPECT_THROW(PackUtil::prepare(PackUtil::StoredPack()), Error);
}

TEST_F(Pack, AnEmptyFileHasNoEntries) {
    Store(PackUtil::write({{"a", "data"}}));
    // Zero bytes count as a valid pack without entries, and preparing it drops the index of the
    // pack before.
    EXPECT_EQ(Store(""), "");
    EXPECT_THROW(PackUtil::GetData("a"), Error);
}

TEST_F(Pack, DamageIsRefusedAndLeavesNoIndex) {
    constexpr int most = std::numeric_limits<int>::max();
    const std::string good = Record("a", 0, 1);
    // Most cases begin with a sound record for "a", so the fault is met after one entry has been
    // read, and a half-built index would show up as "a". With two such records the header takes 26
    // bytes and the blocks start at 31. The pack then ends at 33, so start 31 with length 3 runs
    // one byte over. The largest int guards against sums that overflow.
    std::vector<std::string> damaged = {
        '\0' + Int(-1),
        '\0' + Int(most),
        PlainPack(good + "xy", ""),
        PlainPack(good + Int(-4), ""),
        PlainPack(good + Int(7) + "1234567", ""),
        PlainPack(good + Int(most) + "12345678", ""),
        PlainPack(good + Record("b", 31, 0), "xx"),
        PlainPack(good + Record("b", -1, 1), "xx"),
        PlainPack(good + Record("b", 31, 3), "xx"),
        PlainPack(good + Record("b", most, most), "xx"),
        PlainPack(good + good, ""),
    };
    const std::string whole = PackUtil::write({{"a", "one"}, {"b", "two"}});
    // The prefixes start at one byte because an empty file is valid.
    for (size_t size = 1; size < whole.size(); ++size) damaged.push_back(whole.substr(0, size));

    for (const std::string& bytes : damaged) {
        EXPECT_THROW(Store(bytes), Error) << ToHex(bytes);
        EXPECT_FALSE(PackUtil::ContainFile("a")) << ToHex(bytes);
    }
}

TEST_F(Pack, AnIndexPastWhatTheGameCanHoldIsRefusedAsDamaged) {
    constexpr int most = (PackUtil::maxHeaderLength - 16) / 20;
    const std::string full = ManyEntries(most);
    const std::string past = ManyEntries(most + 1);
    // Confirms that the division above left no remainder, so that `full` sits exactly on the limit
    // and `past` is one record of 20 bytes over it.
    ASSERT_EQ(full.substr(1, 4), Int(PackUtil::maxHeaderLength));

    EXPECT_EQ(PackUtil::InMemory(full, "full").Get("last"), "data");
    Store(full);
    EXPECT_EQ(PackUtil::Get("last"), "data");
    EXPECT_EQ(PackUtil::GetData("00000000").length, 1);

    const std::string refusal = "damaged pack past: its header is longer than the game can index";
    EXPECT_EQ(FailureOf([&] { PackUtil::InMemory(past, "past"); }), refusal);
    EXPECT_THROW(Store(past), Error);
    EXPECT_FALSE(PackUtil::ContainFile("last"));
}

TEST_F(Pack, AStoredPackThatShrankIsAnErrorNotShortData) {
    const std::string bytes = PackUtil::write({{"a", "data"}});
    Store(bytes);
    // The file changes without being prepared again, so the index still promises five bytes where
    // four remain.
    Put(PackUtil::StoredPack(), bytes.substr(0, bytes.size() - 1));
    EXPECT_THROW(PackUtil::Get("a"), Error);
}

TEST_F(Pack, NamesThatLeaveTheFolderStopTheUnpackingBeforeItWrites) {
    for (const std::string& name :
         {"../x"s, "z/../../x"s, (dataFolder.path / "deep/x").string(), ".."s, "."s, ""s, "z/"s, "..\0/x"s}) {
        // The harmless entry would reach the disk if names were checked one at a time while
        // writing. Even the parent of the target must stay absent.
        Store(PackUtil::write({{"!first", "data"}, {name, "data"}}));
        EXPECT_THROW(PackUtil::unpack(PackUtil::StoredPack(), target), Error) << name;
        EXPECT_FALSE(fs::exists(target.parent_path())) << name;
    }
}

TEST_F(Pack, OnlyThePackDigestDropsLeadingZeros) {
    Put(source / "a", "a");
    // Each byte loses its own leading zero, not just the first: in the pair below, 00, 04 and 09
    // shrink to 0, 4 and 9, which leaves 29 characters.
    EXPECT_EQ(StringEncrypt::GetFileMd5(source / "a"), "cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Util::GetFileMd5(source / "a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(StringEncrypt::PackDigest(""), "d41d8cd98f0b24e980998ecf8427e");
    EXPECT_EQ(StringEncrypt::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringEncrypt::GetFileMd5(source / "missing"), "");
}

TEST(Crypto, ASignatureHoldsOnlyForItsKeyAndMessage) {
    const Ed25519::KeyPair keys = Ed25519::MakeKeyPair();
    const std::string signature = Ed25519::Sign(keys.privateKey, "module");
    std::string altered = signature;
    altered[0] ^= 1;

    EXPECT_EQ(Ed25519::PublicKeyOf(keys.privateKey), keys.publicKey);
    EXPECT_TRUE(Ed25519::Verify(keys.publicKey, "module", signature));
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, "modulf", signature));
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, "module", altered));
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, "module", ""));
    EXPECT_FALSE(Ed25519::Verify(Ed25519::MakeKeyPair().publicKey, "module", signature));
    // A malformed key or signature makes Verify answer false, while Sign throws.
    EXPECT_FALSE(Ed25519::Verify("", "module", signature));
    EXPECT_THROW(Ed25519::Sign("short", "module"), Error);
}

TEST(Crypto, HexReadsWholePairsOnly) {
    EXPECT_EQ(FromHex("00fF10"), "\x00\xFF\x10"s);
    // The last two are forms that common number parsers accept.
    for (const char* text : {"0", "0g", "-1", " 1"}) EXPECT_EQ(FromHex(text), std::nullopt) << text;
}

}  // namespace
}  // namespace horde
