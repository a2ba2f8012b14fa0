/*
 * Measures diary and animation list texts against the boxes the album draws them in. Two tables
 * pair each JSON field with its box and with a function giving the text as drawn; one loop then
 * walks a file's entries through its table. Each text that overflows becomes a problem naming the
 * file, the entry and the field, and for the diary text also the text size.
 */
#include "tools/content_check/AlbumTextFit.h"

#include <iterator>
#include <limits>
#include <span>
#include <string>

#include "game/album/AlbumLayout.h"
#include "game/album/DiaryPage.h"
#include "game/pet/AnimationNames.h"
#include "game/story/StoryLayout.h"
#include "tools/content_check/JsonFile.h"
#include "tools/content_check/TextFit.h"

namespace content_check {
namespace {

namespace layout = game::album_layout;

// Ties a JSON key to the box it is drawn in. The box is held by reference, so it must outlive the
// table, as the layout constants do.
struct EntryField {
    const char* key;
    const char* what;
    const game::ui::TextBox& box;
    std::string (*shown)(const std::string& value);
    bool atTextSizes = false;  // drawn at the reader's text size, so measured at each of them
};

// The loop over sizes uses one index for both arrays: the font size comes from the first and the
// label from the second.
static_assert(std::size(layout::kDiaryTextSizes) == game::story_layout::kTextSizes.size(),
              "one diary size for each of the reader's text sizes");

std::string AsWritten(const std::string& value) { return value; }

// The diary page indents the entry and fills in the names.
std::string DiaryTextShown(const std::string& value) { return game::DiaryPage::kIndent + WithLongestNames(value); }

// Only the diary text gets an indent and filled-in names before measuring, and only it is repeated
// at every text size.
const EntryField kDiaryFields[] = {
    {"Date", "date", layout::kDiaryDate, AsWritten},
    {"Info", "text", layout::kDiaryText, DiaryTextShown, true},
};

const EntryField kAnimationFields[] = {
    {"title", "title", layout::kAnimTitle, AsWritten},
    {"info", "description", layout::kAnimText, AsWritten},
};

// The first `shownEntries` entries of the JSON array `file`, each field against its box.
void CheckEntries(const ResourceRoot& root, const std::string& file, std::span<const EntryField> fields,
                  std::size_t shownEntries, engine::ITextMetrics& metrics, Problems& problems) {
    // Collected only to satisfy the reader and then dropped, so an unreadable file is not reported
    // twice.
    Problems unreadable;
    const auto entries = ReadJsonArray(root, file, unreadable);
    if (!entries) return;
    for (std::size_t i = 0; i < entries->size() && i < shownEntries; ++i) {
        const auto& entry = (*entries)[i];
        if (!entry.is_object()) continue;
        for (const EntryField& field : fields) {
            const auto found = entry.find(field.key);
            // A missing field or one that is not a string cannot be measured, so it is passed over
            // without a problem.
            if (found == entry.end() || !found->is_string()) continue;
            const std::string entryName = "entry " + std::to_string(i);
            const std::string shown = field.shown(found->get<std::string>());
            // Adds a problem only if the text overflows; `where` carries the size label, or is
            // empty for a field with one fixed size.
            const auto report = [&](const game::ui::TextBox& box, const std::string& where) {
                if (const auto overflow = Overflow(metrics, shown, box))
                    problems.push_back(
                        {file, entryName, std::string(field.what) + " does not fit" + where + ": " + *overflow});
            };
            if (!field.atTextSizes) {
                report(field.box, "");
                continue;
            }
            for (std::size_t size = 0; size < std::size(layout::kDiaryTextSizes); ++size) {
                // A copy, because the box is a shared constant and only its font size changes from
                // round to round.
                game::ui::TextBox sized = field.box;
                sized.fontSize = layout::kDiaryTextSizes[size];
                report(sized, " " + AtSize(game::story_layout::kTextSizes[size].label, sized));
            }
        }
    }
}

}  // namespace

void CheckAlbumTextFit(const ResourceRoot& root, const ContentLayout& layout, engine::ITextMetrics& metrics,
                       Problems& problems) {
    // The diary has no limit on shown entries, so all are measured. The animation list below stops
    // at the number of animation names, and entries past that are not measured.
    CheckEntries(root, layout.diaryFile + ".json", kDiaryFields, std::numeric_limits<std::size_t>::max(), metrics,
                 problems);
    CheckEntries(root, layout.animationList + ".json", kAnimationFields, game::kAnimationNames.size(), metrics, problems);
}

}  // namespace content_check
