// Every preference store behaves the same; the file store also keeps it all when reopened.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/platform/PrefsTestSupport.h"

namespace {

using prefs_test::RecordingLog;
using prefs_test::TempDirectory;

// One kind of store to put through all cases. The memory store ignores the folder and the log; the
// persistent flag decides whether a case is read a second time from a reopened store.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<engine::IPrefs>(const std::filesystem::path&, engine::Log&)> open;
    bool persistent;
};

const StoreKind kStoreKinds[] = {
    {"Memory", [](const auto&, auto&) { return std::make_unique<platform::prefs::MemoryPrefs>(); }, false},
    {"Sqlite",
     [](const std::filesystem::path& folder, engine::Log& log) -> std::unique_ptr<engine::IPrefs> {
         return platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(folder), log);
     },
     true},
};

// One step of a case, kept as data so that the same list can be replayed on each store. The number
// matters only for Int and the text only for String.
struct Write {
    enum class Kind { Int, String, DeleteAll } kind;
    std::string key;
    int32_t number = 0;
    std::string text;
};

Write SetInt(std::string key, int32_t value) {
    return {Write::Kind::Int, std::move(key), value, {}};
}
Write SetString(std::string key, std::string value) {
    return {Write::Kind::String, std::move(key), 0, std::move(value)};
}
const Write kDeleteAll{Write::Kind::DeleteAll, {}, 0, {}};

struct Read {
    std::string key;
    int32_t number;
    std::string text;
};

struct Case {
    const char* name;
    std::vector<Write> writes;
    std::vector<Read> reads;  // what GetInt and GetString give afterwards
};

// Defined above the cases because they copy it while the file's constants are being set up, which
// runs from top to bottom.
const std::string kLongText(100'000, 'x');
// Pasted into an SQL statement, this key would end it and start another. As a plain value it must
// read back like any other key, with its neighbours intact.
const std::string kSqlLookingKey = "x'); DELETE FROM prefs; --";

// Reads give both the number and the text of a key. A key holds one kind at a time: after
// SetString("a", "text") and SetInt("a", 5) it reads 5 and "". An absent key reads 0 and "", just
// like a stored zero or empty text. Strings with a zero byte are built with their length, since a
// plain literal would stop at that byte.
const Case kCases[] = {
    {"AbsentKeys", {}, {{"PlayerData", 0, ""}, {"SE_Stuats", 0, ""}, {"", 0, ""}}},
    {"Overwrite",
     {SetInt("Level", 1), SetInt("Level", -7), SetString("PlayerData", "a"),
      SetString("PlayerData", "bc")},
     {{"Level", -7, ""}, {"PlayerData", 0, "bc"}}},
    {"KindReplacesKind",
     {SetString("a", "text"), SetInt("a", 5), SetInt("b", 3), SetString("b", "3"), SetInt("c", 9),
      SetString("c", "")},
     {{"a", 5, ""}, {"b", 0, "3"}, {"c", 0, ""}}},
    {"DeleteAllThenWrite",
     {SetInt("Idle", 1), SetString("PlayerData", "{}"), kDeleteAll, SetInt("Run", 2)},
     {{"Idle", 0, ""}, {"PlayerData", 0, ""}, {"Run", 2, ""}}},
    {"TextIsKeptExactly",
     {SetString("PetName", "小白🐰"), SetString("名字", "兔"),
      SetString("zero", std::string("a\0b", 3)), SetString("long", kLongText),
      SetString(kSqlLookingKey, "'\"\\"), SetInt("Other", 4)},
     {{"PetName", 0, "小白🐰"}, {"名字", 0, "兔"}, {"zero", 0, std::string("a\0b", 3)},
      {"long", 0, kLongText}, {kSqlLookingKey, 0, "'\"\\"}, {"Other", 4, ""}}},
    {"IntegerRange",
     {SetInt("min", INT32_MIN), SetInt("max", INT32_MAX), SetInt("zero", 0)},
     {{"min", INT32_MIN, ""}, {"max", INT32_MAX, ""}, {"zero", 0, ""}}},
};

void Apply(engine::IPrefs& store, const std::vector<Write>& writes) {
    for (const Write& write : writes) {
        switch (write.kind) {
            case Write::Kind::Int: store.SetInt(write.key, write.number); break;
            case Write::Kind::String: store.SetString(write.key, write.text); break;
            case Write::Kind::DeleteAll: store.DeleteAll(); break;
        }
    }
}

// Asks for both kinds under every key, so a value left over from the kind that was replaced would
// be noticed.
void ExpectReads(engine::IPrefs& store, const std::vector<Read>& reads) {
    for (const Read& read : reads) {
        EXPECT_EQ(store.GetInt(read.key), read.number) << "key " << read.key;
        EXPECT_EQ(store.GetString(read.key), read.text) << "key " << read.key;
    }
}

class PrefsConformance : public testing::TestWithParam<std::tuple<StoreKind, Case>> {};

TEST_P(PrefsConformance, ReadsWhatWasWritten) {
    const auto& [kind, c] = GetParam();
    TempDirectory folder;
    RecordingLog log;
    {
        // Lives in its own block so that the store is closed before the same folder is opened
        // again below.
        const auto store = kind.open(folder.path(), log.log);
        ASSERT_NE(store, nullptr);
        Apply(*store, c.writes);
        ExpectReads(*store, c.reads);
    }
    // Nothing is written after reopening, so these values can come only from what the first store
    // left in the folder.
    if (kind.persistent) {
        const auto reopened = kind.open(folder.path(), log.log);
        ASSERT_NE(reopened, nullptr);
        ExpectReads(*reopened, c.reads);
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Gives names such as Sqlite_Overwrite. GoogleTest accepts only letters, digits and underscores
// here and needs each name to be unique, so new kinds and cases must keep to that.
std::string KindAndCaseName(const testing::TestParamInfo<PrefsConformance::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Pairs every store with every case: 2 stores and 6 cases make 12 tests, and a new entry in either
// table joins without further changes.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsConformance,
    testing::Combine(testing::ValuesIn(kStoreKinds), testing::ValuesIn(kCases)), KindAndCaseName);

}  // namespace
