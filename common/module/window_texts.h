// Window texts more than one module draws: the centre message of a window that has no data.
#pragma once

inline constexpr char TEXT_DATA_NOT_IN_MEMORY[] = "Data not in memory";
