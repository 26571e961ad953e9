#pragma once

#include <array>
#include <optional>
#include <string>

/// What one scene leaves for the next. It lasts as long as the process.
namespace corvane::GameStartInfo {

inline constexpr int SLOT_COUNT = 3;
/// By slot number, from 1.
inline constexpr std::array<const char*, SLOT_COUNT + 1> SAVE_FILE_KEYS = {nullptr, "save1", "save2", "save3"};

inline int SAVE_NUM = 0;
/// The name that a new slot gets.
inline std::string WORLD_NAME;
/// The plot of group 0 that the player chose in the tutorial.
inline std::optional<int> WORKSHOP_PLOT_INDEX;
inline bool JUST_COMPLETED_TUTORIAL = false;
/// Whether fast forward is a switch, instead of a button to hold.
inline bool TOGGLE_FAST_FORWARD = false;

} // namespace corvane::GameStartInfo
