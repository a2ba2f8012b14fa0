/*
 * Measures the caption of each clip in the ending timeline against the caption area and reports
 * those that overflow. A timeline or clip that cannot be read is skipped without a problem.
 */
#include "tools/content_check/EndTextFit.h"

#include <algorithm>
#include <string>

#include "game/flow/EndLayout.h"
#include "game/flow/MovieClip.h"
#include "tools/content_check/TextFit.h"
#include "tools/content_check/TimelineCheck.h"

namespace content_check {

void CheckEndTextFit(const ResourceRoot& root, engine::ITextMetrics& metrics, Problems& problems) {
    Problems unreadable;
    const auto timeline = ReadEndTimeline(root, unreadable);
    if (!timeline) return;
    for (std::size_t i = 0; i < timeline->asset.clips.size(); ++i) {
        game::MovieClipFields clip;
        std::string error;
        if (!game::ReadMovieClip(timeline->asset.clips[i], clip, error)) continue;
        std::string caption = clip.Info_str;
        // A '^' marks a line break, so "A^B" is measured as two lines, not as one wide one.
        std::replace(caption.begin(), caption.end(), '^', '\n');
        if (const auto overflow = OverflowUnwrapped(metrics, caption, game::end_layout::kCaption))
            problems.push_back({timeline->file, "clip " + std::to_string(i), "caption does not fit: " + *overflow});
    }
}

}  // namespace content_check
