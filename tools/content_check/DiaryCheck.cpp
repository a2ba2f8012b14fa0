/*
 * Checks that the diary file is an array of the expected length whose entries have the required
 * fields and a text that is not empty. A wrong length is reported without stopping, so the entries
 * present are still checked one by one.
 */
#include "tools/content_check/DiaryCheck.h"

#include <array>

#include "tools/content_check/FieldCheck.h"
#include "tools/content_check/JsonFile.h"

namespace content_check {
namespace {

constexpr std::array<FieldSpec, 4> kEntryShape{{
    {"ID", FieldType::Int32},
    {"Status", FieldType::Int32},
    {"Date", FieldType::String},
    {"Info", FieldType::String},
}};

}  // namespace

void CheckDiary(const ResourceRoot& root, const std::string& file, Problems& problems) {
    const auto entries = ReadJsonArray(root, file, problems);
    if (!entries) return;
    if (entries->size() != kDiaryEntries) {
        problems.push_back({file, "", "needs " + std::to_string(kDiaryEntries) + " entries, has " +
                                          std::to_string(entries->size())});
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string entry = "entry " + std::to_string(i);
        // The field check must come first: it proves that Info exists and is a string, which the
        // read after it relies on. Extra fields are allowed.
        if (CheckFields((*entries)[i], kEntryShape, false, file, entry, problems) &&
            (*entries)[i]["Info"].get<std::string>().empty()) {
            problems.push_back({file, entry, "empty text"});
        }
    }
}

}  // namespace content_check
