// The helpers of Util that read the running application: its server time and its screen.
#include "framework/Util.h"
#include "framework/app/GameData.h"
#include "framework/app/NetworkTime.h"

namespace horde::Util {

int64_t GetTimeStamp() {
    return NetworkTime::Instance().Second();
}

int64_t GetSafeTimeStamp() {
    return NetworkTime::Instance().SafeSecond();
}

int64_t GetMilliTimeStamp() {
    return NetworkTime::Instance().MillSecond();
}

int64_t GetSafeMilliTimeStamp() {
    return NetworkTime::Instance().SafeMillSecond();
}

float TopAdjust() {
    return GameData::TopAdjust();
}

}  // namespace horde::Util
