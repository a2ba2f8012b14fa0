/*
 * Runs the checks of a content folder in a fixed order and gathers their findings in one list. The
 * settings come first because they yield the layout, which names the files and folders that later
 * checks open. The picture list's titles then feed the story check, and what the stories show is
 * compared with the list afterwards. A missing folder ends the run at once with a single problem.
 */
#include "tools/content_check/ContentCheck.h"

#include <system_error>

#include "platform/headless/HeadlessPlatform.h"
#include "tools/content_check/DiaryCheck.h"
#include "tools/content_check/PictureListCheck.h"
#include "tools/content_check/RabbitCheck.h"
#include "tools/content_check/RequiredAudioCheck.h"
#include "tools/content_check/ResourceRoot.h"
#include "tools/content_check/SettingsCheck.h"
#include "tools/content_check/StoryCheck.h"
#include "tools/content_check/TextFitCheck.h"
#include "tools/content_check/TimelineCheck.h"

namespace content_check {

namespace {

// The skins of every button, panel and bar. Without them the game still runs, drawing plain
// rectangles, and says nothing: so the validator says it.
void CheckUiFolder(const ResourceRoot& root, Problems& problems) {
    constexpr const char* kUiFolder = "Image/UI";
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and so counts as having no pictures. Subfolders are not searched.
    std::error_code error;
    bool holdsPictures = false;
    if (root.IsFolder(kUiFolder))
        for (const auto& entry : std::filesystem::directory_iterator(root.Dir() / kUiFolder, error))
            holdsPictures = holdsPictures || entry.path().extension() == ".png" || entry.path().extension() == ".jpg";
    if (!holdsPictures)
        problems.push_back({kUiFolder, "", "no UI pictures there; every button, panel and bar would be a plain rectangle"});
}

}  // namespace

Problems ContentCheck(const std::filesystem::path& dir, engine::ITextMetrics& metrics) {
    Problems problems;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        problems.push_back({dir.generic_string(), "", "content folder not found"});
        return problems;
    }
    const ResourceRoot root(dir);
    const ContentLayout layout = CheckSettings(root, problems);

    const std::string pictureList = layout.pictureList + ".json";
    // Empty when the list could not be read. The stories are still checked then, but the
    // comparison of listed and shown pictures is left out.
    const auto titles = CheckStoryPictureList(root, pictureList, problems);
    const auto shown = CheckStories(root, StoryFolderPath(layout), titles, problems);
    if (titles) CheckPicturesShown(pictureList, *titles, shown, problems);

    CheckAnimationList(root, layout.animationList + ".json", problems);
    CheckDiary(root, layout.diaryFile + ".json", problems);
    CheckRabbitAnimation(root, problems);
    CheckRequiredAudio(root, problems);
    CheckUiFolder(root, problems);
    CheckTextFit(root, layout, metrics, problems);
    CheckEndTimeline(root, problems);
    return problems;
}

// The headless platform serves as the text metrics here and needs to live only for this call.
Problems ContentCheck(const std::filesystem::path& dir) {
    platform::headless::HeadlessPlatform fixedAdvances;
    return ContentCheck(dir, fixedAdvances);
}

}  // namespace content_check
