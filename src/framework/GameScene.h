/// The names of the scenes, and the labels under which assets are loaded and released together.
#pragma once

#include <string_view>

namespace horde {

namespace GameScene {
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view Game = "Game";
}  // namespace GameScene

namespace Resource {
inline constexpr std::string_view Preload = "Preload";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view GameMust = "GameMust";
inline constexpr std::string_view HomeMust = "HomeMust";
}  // namespace Resource

}  // namespace horde
