// Measuring a text against the box it is shown in, wrapped as the engine wraps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Platform.h"
#include "game/ui/TextBox.h"

namespace content_check {

// "@" and "#" stand for the player's and the rabbit's names; the check measures them as names of
// this many full-width characters, the longest a player is expected to type.
inline constexpr int kNameAllowance = 4;

// `text` with "@" and "#" replaced by names of kNameAllowance full-width characters.
std::string WithLongestNames(std::string_view text);

// The lines `box` holds: its own limit, or as many as its height takes at its font size (at least one).
int LinesHeld(engine::ITextMetrics& metrics, const game::ui::TextBox& box);

// Nothing when `text` fits `box`; otherwise how far it runs over, for example
// "5 characters too long (4 lines, the box holds 3)".
std::optional<std::string> Overflow(engine::ITextMetrics& metrics, std::string_view text,
                                    const game::ui::TextBox& box);

// As Overflow, for text that breaks only at "\n" (a text mesh): each line must keep to the box's
// width ("line 2 is 3 characters too long") and the lines to its height.
std::optional<std::string> OverflowUnwrapped(engine::ITextMetrics& metrics, std::string_view text,
                                             const game::ui::TextBox& box);

}  // namespace content_check
