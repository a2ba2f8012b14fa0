// The desktop backend's log items (see engine/LogItem.h).
#pragma once

#include "engine/LogItem.h"

namespace platform::sdl::log_items {

using engine::LogItem;

// The two placeholders take the position's x and then its y.
inline constexpr LogItem kWindowOffDisplays{
    "WindowOffDisplays", "The window's last position ({}, {}) is on no connected display; the window opens centred"};
// The two placeholders take the width and then the height.
inline constexpr LogItem kWindowLargerThanDisplays{
    "WindowLargerThanDisplays",
    "The window's last size {}x{} fits no connected display; the window opens at its default size"};
// The placeholders stand in this order: the file, why it cannot be read, the name it is kept
// under.
inline constexpr LogItem kWindowFileUnreadable{
    "WindowFileUnreadable",
    "The window file \"{}\" cannot be read ({}); it is kept as \"{}\" and the window opens at its default place"};
// Two reasons stand side by side here, first the failed read and then the failed move.
inline constexpr LogItem kWindowFileNotMoved{
    "WindowFileNotMoved",
    "The window file \"{}\" cannot be read ({}) nor moved aside ({}); it is left as it is, and the window's place is "
    "not remembered this time"};
inline constexpr LogItem kWindowFileNotWritten{"WindowFileNotWritten", "The window's place is not remembered: {}"};

}  // namespace platform::sdl::log_items
