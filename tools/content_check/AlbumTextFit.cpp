#include "tools/content_check/AlbumTextFit.h"

#include <limits>
#include <span>
#include <string>

#include "game/album/AlbumLayout.h"
#include "game/album/DiaryPage.h"
#include "game/pet/AnimationNames.h"
#include "tools/content_check/JsonFile.h"
#include "tools/content_check/TextFit.h"

namespace content_check {
namespace {

namespace layout = game::album_layout;

struct EntryField {
    const char* key;
    const char* what;
    const game::ui::TextBox& box;
    std::string (*shown)(const std::string& value);
};

std::string AsWritten(const std::string& value) { return value; }

// The diary page indents the entry and fills in the names.
std::string DiaryTextShown(const std::string& value) { return game::DiaryPage::kIndent + WithLongestNames(value); }

const EntryField kDiaryFields[] = {
    {"Date", "date", layout::kDiaryDate, AsWritten},
    {"Info", "text", layout::kDiaryText, DiaryTextShown},
};

const EntryField kAnimationFields[] = {
    {"title", "title", layout::kAnimTitle, AsWritten},
    {"info", "description", layout::kAnimText, AsWritten},
};

// The first `shownEntries` entries of the JSON array `file`, each field against its box.
void CheckEntries(const ResourceRoot& root, const std::string& file, std::span<const EntryField> fields,
                  std::size_t shownEntries, engine::ITextMetrics& metrics, Problems& problems) {
    Problems unreadable;
    const auto entries = ReadJsonArray(root, file, unreadable);
    if (!entries) return;
    for (std::size_t i = 0; i < entries->size() && i < shownEntries; ++i) {
        const auto& entry = (*entries)[i];
        if (!entry.is_object()) continue;
        for (const EntryField& field : fields) {
            const auto found = entry.find(field.key);
            if (found == entry.end() || !found->is_string()) continue;
            if (const auto overflow = Overflow(metrics, field.shown(found->get<std::string>()), field.box)) {
                problems.push_back(
                    {file, "entry " + std::to_string(i), std::string(field.what) + " does not fit: " + *overflow});
            }
        }
    }
}

}  // namespace

void CheckAlbumTextFit(const ResourceRoot& root, const ContentLayout& layout, engine::ITextMetrics& metrics,
                       Problems& problems) {
    CheckEntries(root, layout.diaryFile + ".json", kDiaryFields, std::numeric_limits<std::size_t>::max(), metrics,
                 problems);
    CheckEntries(root, layout.animationList + ".json", kAnimationFields, game::kAnimationNames.size(), metrics, problems);
}

}  // namespace content_check
