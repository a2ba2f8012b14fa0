/*
 * Runs the story, album and ending measurements in turn with the same metrics and problem list;
 * the story and album parts also depend on the layout's resource names.
 */
#include "tools/content_check/TextFitCheck.h"

#include "tools/content_check/AlbumTextFit.h"
#include "tools/content_check/EndTextFit.h"
#include "tools/content_check/StoryTextFit.h"

namespace content_check {

void CheckTextFit(const ResourceRoot& root, const ContentLayout& layout, engine::ITextMetrics& metrics,
                  Problems& problems) {
    CheckStoryTextFit(root, StoryFolderPath(layout), metrics, problems);
    CheckAlbumTextFit(root, layout, metrics, problems);
    CheckEndTextFit(root, metrics, problems);
}

}  // namespace content_check
