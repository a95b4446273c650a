// Numbers of the tables that no battle can play, and cells that the game cannot read: each stops the build, which
// names the file, the row, the column and what it holds.
#include "publish/ContentSlips.h"

namespace horde {
namespace {

using TableRangeSlips = Publishing;

constexpr const char* bullets = "tables/BulletConfig.tsv";
// The pistol's row, up to its attackCnt: size, collisionStyle, cd, attackSpeed, penetrateNum, offset, flyTime,
// flySpeed, attackRange, magnification, explosionRangeTime, explosionRange.
constexpr std::string_view pistol = "301010100\tPistol\t[0.16]\t0\t0.35\t0.08\t1\t1\t1.2\t12\t7\t1.5\t0\t0\t1\t";

std::function<void(const ContentCopy&)> Pistol(std::string_view row) {
    return [row](const ContentCopy& copy) { copy.Edit(bullets, pistol, row); };
}

TEST_F(TableRangeSlips, NumbersThatNoBattleCanPlayAreRefusedNamingTheirCell) {
    const ContentSlip slips[] = {
        // Three zeros too many, all fired in one frame.
        {Pistol("301010100\tPistol\t[0.16]\t0\t0.35\t0\t1\t1\t1.2\t12\t7\t1.5\t0\t0\t100000\t"),
         "/tables/BulletConfig.tsv row 301010100, column attackCnt: 100000 is above 1000, the most projectiles of one "
         "attack that a battle has been played with"},
        {Pistol("301010100\tPistol\t[]\t0\t0.35\t0.08\t1\t1\t1.2\t12\t7\t1.5\t0\t0\t1\t"),
         "/tables/BulletConfig.tsv, line 2, row 301010100, column size: [] holds 0 values, fewer than 1, the battle "
         "reads the first"},
        {Pistol("301010100\tPistol\t[0.16]\t0\t0.35\t0.08\t1\t1\t1.2\t-12\t7\t1.5\t0\t0\t1\t"),
         "/tables/BulletConfig.tsv row 301010100, column flySpeed: -12 is below 0, below it the weapon's shots fly "
         "away from their aim"},
        {Pistol("301010100\tPistol\t[0.16]\t0\t0.35\t0.08\t1\t1\t1.2\t12\t7\t-1.5\t0\t0\t1\t"),
         "/tables/BulletConfig.tsv row 301010100, column magnification: -1.5 is below 0, below it the weapon's hits "
         "take no life"},
        // A super weapon plays its row added to its base weapon's: the pistol's 12 and the submachine gun's -15.
        {[](const ContentCopy& copy) {
             copy.Edit(bullets, "301020100\tSubmachine Gun\t[0.18]\t0\t0\t-0.03\t1\t4\t0\t3\t",
                       "301020100\tSubmachine Gun\t[0.18]\t0\t0\t-0.03\t1\t4\t0\t-15\t");
         },
         "/tables/BulletConfig.tsv row 301020100, column flySpeed: -3, this row's -15 and its base weapon's row "
         "301010100's 12, is below 0"},
        {[](const ContentCopy& copy) {
             copy.Edit("tables/MonsterConfig.tsv", "\t[1]\t[1]\t0.01\t2\t0.35\t", "\t[1]\t[1]\t0.01\t2\t0\t");
         },
         "/tables/MonsterConfig.tsv, line 2, row 1001, column size: 0 is not above 0, a monster of no size fits no "
         "formation"},
        {[](const ContentCopy& copy) {
             copy.Edit("tables/LevelGroupConfig.tsv", "201003063\t20100306\t147\t", "201003063\t20100306\t-147\t");
         },
         "/tables/LevelGroupConfig.tsv, line 82, row 201003063, column startTime: -147 is below 0, a battle's clock "
         "starts at it"},
        // A group of the seventh wave that starts with the battle: the battle shows wave 7 from its start.
        {[](const ContentCopy& copy) {
             copy.Edit("tables/LevelGroupConfig.tsv", "201002073\t20100207\t181\t", "201002073\t20100207\t0\t");
         },
         "/tables/LevelGroupConfig.tsv row 201002073, column startTime: 0 starts wave 7 before wave 6, whose group "
         "201002061 starts at 142"},
        // The challenge's boss made a common monster, and its group made a common one.
        {[](const ContentCopy& copy) {
             copy.Edit("tables/MonsterConfig.tsv", "3004\tIroncap\tIronMushRoomBoss\tMonsters/IronMushRoomBoss\t1\t",
                       "3004\tIroncap\tIronMushRoomBoss\tMonsters/IronMushRoomBoss\t0\t");
         },
         "/tables/MonsterConfig.tsv row 3004, column monsterType: 0 is no boss, and the boss group "},
        {[](const ContentCopy& copy) {
             copy.Edit("tables/LevelGroupConfig.tsv", "301001011\t30100101\t1\t-1\t3004\t1\t1\t",
                       "301001011\t30100101\t1\t-1\t3004\t1\t0\t");
         },
         "/tables/LevelConfig.tsv row 301001: no boss comes in its challenge battle, which only the death of its "
         "bosses wins; none of its groups has monsterType 1: "},
        // An arena turned inside out, and one narrower than the wall that keeps the hero in.
        {[](const ContentCopy& copy) {
             copy.Edit("tables/LevelConfig.tsv", "\tMap1\t-7.1\t-10.8\t", "\tMap1\t7.1\t-10.8\t");
         },
         "/tables/LevelConfig.tsv, line 2, row 201001, column minX: 7.1 is above -7.1, the corner of the wall that "
         "the hero walks in"},
        {[](const ContentCopy& copy) {
             copy.Edit("tables/LevelConfig.tsv", "\tMap1\t-7.1\t-10.8\t", "\tMap1\t-7.1\t-6\t");
         },
         "/tables/LevelConfig.tsv, line 2, row 201001, column minY: -6 is above -10.8"},
        // A thousand pickups from each death of the first battle's commonest monster.
        {[](const ContentCopy& copy) {
             copy.Edit("tables/MonsterConfig.tsv", "\t[1]\t[1]\t0.01\t2\t0.35\t1\t",
                       "\t[1]\t[1]\t0.01\t2\t0.35\t1000\t");
         },
         "/tables/MonsterConfig.tsv, line 2, row 1001, column expnum: 1000 is above 300, the most pickups of one "
         "death"},
        {[](const ContentCopy& copy) { copy.Edit("tables/LevelChallenge.tsv", "\t300\n", "\t0\n"); },
         "/tables/LevelChallenge.tsv, line 2, row 301001, column maxAttackHp: 0 is not above 0"},
        // As a spreadsheet writes a flag.
        {[](const ContentCopy& copy) { copy.Edit(bullets, "\t1\t0\ttrue\t0.2\t", "\t1\t0\tTRUE\t0.2\t"); },
         "/tables/BulletConfig.tsv, line 2, row 301010100, column findCloest: \"TRUE\": a true/false column takes "
         "true or false"},
    };
    ExpectEachRefused(slips);
}

}  // namespace
}  // namespace horde
