#include "publish/ContentSlips.h"

namespace horde {
namespace {

// Curtain 2 is the first boss's fan: 2,Fan,2,0.7,0,5,0,80,0.5,0,1,3.5,0,6,0,0,0,0,1,0
constexpr const char* curtains = "text/Barrage.txt";

TEST_F(Publishing, ACurtainNumberThatNoBattleCanPlayIsRefusedWithItsCurtainAndField) {
    const ContentSlip slips[] = {
        // A shot of 50000 bullets: a battle of under a second takes most of a minute and 240 MB.
        {[](const ContentCopy& copy) { copy.Edit(curtains, "\n2,Fan,2,0.7,0,5,", "\n2,Fan,2,0.7,0,50000,"); },
         "/text/Barrage.txt: bullet curtains, curtain 2 (record 2, line 2), lineNum: 50000 is above 500, the most "
         "bullets of one shot"},
        {[](const ContentCopy& copy) { copy.Edit(curtains, ",0,1,3.5,0,6,", ",0,1,1e19,0,6,"); },
         "/text/Barrage.txt: bullet curtains, curtain 2 (record 2, line 2), speed: 1e+19 is above 1e+16, the most "
         "for which a bullet's position stays finite"},
        {[](const ContentCopy& copy) {
             copy.Edit(curtains, "\n2,Fan,2,0.7,0,5,0,80,0.5,", "\n2,Fan,2,0.7,0,5,0,80,-1e30,");
         },
         "/text/Barrage.txt: bullet curtains, curtain 2 (record 2, line 2), radius: -1e+30 is below -1e+16"},
        {[](const ContentCopy& copy) { copy.Edit(curtains, ",3,0,0|0|80|0;", ",3,0,2|0|1e20|0;"); },
         "/text/Barrage.txt: bullet curtains, curtain 4 (record 4, line 4), event 1, para: 1e+20 is above 1e+16"},
        // Without its bullet count, the speed 3.5 would be read as the count.
        {[](const ContentCopy& copy) { copy.Edit(curtains, ",0,1,3.5,0,6,", ",0,3.5,0,6,"); },
         "/text/Barrage.txt: bullet curtains, record 2 (line 2): too few fields: the record is a field short, with 19 "
         "of the 20 that come before its events"},
    };
    ExpectEachRefused(slips);
}

}  // namespace
}  // namespace horde
