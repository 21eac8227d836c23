#pragma once

// The context menu's items by what they do; each keeps its form name, which is its object name and
// its key in the window's menu items.
namespace MenuItem {

inline constexpr const char *kNewBuffer = "N2";
inline constexpr const char *kSaveBuffer = "N5";
inline constexpr const char *kOpenFiles = "N6";
inline constexpr const char *kShowTextLines = "N13";
inline constexpr const char *kShowSongList = "N14";
inline constexpr const char *kShowLevelMeter = "N15";
inline constexpr const char *kVoices = "N3";
inline constexpr const char *kScale = "N10";
inline constexpr const char *kAccompaniment = "N4";
inline constexpr const char *kChannels = "N16";
inline constexpr const char *kControllers = "N17";
inline constexpr const char *kKeyMap = "N11";
inline constexpr const char *kSystemVolume = "N22";
inline constexpr const char *kAccompController = "N23";
inline constexpr const char *kSequencer = "N8";
inline constexpr const char *kInterface = "N9";
inline constexpr const char *kHelp = "N1";
inline constexpr const char *kAbout = "N7";

}  // namespace MenuItem
