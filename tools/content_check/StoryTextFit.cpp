/*
 * Measures the texts of the story files against the boxes of the story scene. For each line, the
 * kFieldBoxes table pairs a box with a function that extracts the shown text, and Overflow says
 * whether it runs over. The typed text stays outside the table because it is measured once per
 * reader text size. Files are parsed again here, independently of the story check.
 */
#include "tools/content_check/StoryTextFit.h"

#include "game/story/StoryData.h"
#include "game/story/StoryLayout.h"
#include "tools/content_check/JsonFile.h"
#include "tools/content_check/TextFit.h"

namespace content_check {
namespace {

namespace layout = game::story_layout;

// The field's text as the scene shows it, or nothing when the line leaves the box alone.
using Shown = std::optional<std::string>;

// An absent key, a value that is not a string and the no-change value all give nothing. The end
// test must stay first, since the later ones dereference the iterator.
Shown Field(const nlohmann::json& line, const char* key) {
    const auto found = line.find(key);
    if (found == line.end() || !found->is_string() || *found == game::kStoryNoChange) return std::nullopt;
    return found->get<std::string>();
}

// SpeakerLabel receives WithLongestNames as a function, so the label is measured with names of the
// greatest length.
Shown SpeakerShown(const nlohmann::json& line) {
    const Shown name = Field(line, "name");
    if (!name || *name == game::kStoryClear) return std::nullopt;
    return game::SpeakerLabel(*name, WithLongestNames);
}

// The extractor is a plain function pointer, so a lambda in the table can't capture anything.
struct FieldBox {
    const char* what;
    const game::ui::TextBox& box;
    Shown (*shown)(const nlohmann::json& line);
};

// Placeholders are widened to the longest names, so a line that fits here also has room for
// shorter ones.
Shown TextShown(const nlohmann::json& line) {
    if (const Shown text = Field(line, "text")) return WithLongestNames(*text);
    return std::nullopt;
}

// The typed line is measured at every text size the reader can choose; the others have one size.
const FieldBox kFieldBoxes[] = {
    {"speaker name", layout::kSpeakerName, SpeakerShown},
    {"date caption", layout::kDateCaption, [](const nlohmann::json& line) { return Field(line, "time"); }},
    {"date card year", layout::kDateCardYear, [](const nlohmann::json& line) { return Field(line, "year"); }},
    {"date card month", layout::kDateCardMonth, [](const nlohmann::json& line) { return Field(line, "month"); }},
    {"date card day", layout::kDateCardDay, [](const nlohmann::json& line) { return Field(line, "day"); }},
};

}  // namespace

void CheckStoryTextFit(const ResourceRoot& root, const std::string& folder, engine::ITextMetrics& metrics,
                       Problems& problems) {
    for (const std::string& file : root.ListText(folder)) {
        // Collects the reading problems and is then dropped, which keeps them from being listed
        // twice.
        Problems unreadable;
        const auto lines = ReadJsonArray(root, file, unreadable);
        if (!lines) continue;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const auto& line = (*lines)[i];
            // The index still advances past a skipped element, so "line N" means the same element
            // as in the story check.
            if (!line.is_object()) continue;
            const std::string entry = "line " + std::to_string(i);
            for (const FieldBox& field : kFieldBoxes) {
                const Shown shown = field.shown(line);
                if (!shown) continue;
                if (const auto overflow = Overflow(metrics, *shown, field.box))
                    problems.push_back({file, entry, std::string(field.what) + " does not fit: " + *overflow});
            }
            if (const Shown text = TextShown(line)) {
                // Each size is judged separately: a text too long at two sizes gives two problems.
                for (const auto& size : layout::kTextSizes) {
                    if (const auto overflow = Overflow(metrics, *text, size.dialogText))
                        problems.push_back({file, entry, "text does not fit " + AtSize(size.label, size.dialogText) +
                                                             ": " + *overflow});
                }
            }
        }
    }
}

}  // namespace content_check
