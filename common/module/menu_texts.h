// Menu texts more than one module writes: the toolbox item of the main menu, which the
// active window renames while it owns the toolbox and gives back when it leaves.
#pragma once

inline constexpr char TEXT_SHOW_TOOLBOX[] = "Show toolbox";
inline constexpr char TEXT_HIDE_TOOLBOX[] = "Hide toolbox";
inline constexpr char TEXT_NO_TOOLBOX[] = "No toolbox";
