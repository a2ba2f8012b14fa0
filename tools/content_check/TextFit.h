// Measuring a text against the box it is shown in, wrapped as the engine wraps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Platform.h"
#include "game/ui/TextBox.h"

namespace content_check {

// `text` with "@" and "#" (the player's and the rabbit's names) replaced by names of full-width
// characters as long as the naming screen takes.
std::string WithLongestNames(std::string_view text);

// The lines `box` holds: its own limit, or as many as its height takes at its font size (at least one).
int LinesHeld(engine::ITextMetrics& metrics, const game::ui::TextBox& box);

// Nothing when `text` fits `box` (at its smallest size for a best-fit box); otherwise how far it runs over, for example
// "5 characters too long (4 lines, the box holds 3)".
std::optional<std::string> Overflow(engine::ITextMetrics& metrics, std::string_view text,
                                    const game::ui::TextBox& box);

// Where a text is measured at one of the reader's text sizes: "at 大 (40 px)".
std::string AtSize(const char* label, const game::ui::TextBox& box);

// As Overflow, for text that breaks only at "\n" (a text mesh): each line must keep to the box's
// width ("line 2 is 3 characters too long") and the lines to its height.
std::optional<std::string> OverflowUnwrapped(engine::ITextMetrics& metrics, std::string_view text,
                                             const game::ui::TextBox& box);

}  // namespace content_check
