/// The items that the code knows by id. Each is the key of a row of the item table.
#pragma once

namespace horde::ItemId {

inline constexpr int Coin = 10001;
inline constexpr int Love = 10002;
inline constexpr int Diamond = 10003;
inline constexpr int HourOfGold = 8010101;  // granted as the coins of an hour away

}  // namespace horde::ItemId
