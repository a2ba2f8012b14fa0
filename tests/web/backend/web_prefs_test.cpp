/*
 * Runs the browser preferences store against a writer that turns each transaction into one line of
 * text, so a test can compare exactly what would be persisted. Values enter through Load, which
 * must hand nothing to the writer; later sets, moves and deletes reach it between Begin and
 * Commit. The fixture also gathers error log lines, since values that cannot be read are reported
 * there and not returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/WebPrefs.h"

namespace {

// Each transaction as one line: "put Level=2; delete X".
struct RecordingWriter final : platform::web::PrefsWriter {
    // Transactions may not nest, so a second Begin before Commit fails the test. The empty line
    // added here is the one Add fills, and a transaction without changes would stay visible as "".
    void Begin() override {
        EXPECT_FALSE(open);
        open = true;
        transactions.emplace_back();
    }
    void PutInt(const std::string& key, int32_t value) override { Add("put " + key + "=" + std::to_string(value)); }
    void PutString(const std::string& key, const std::string& value) override { Add("put " + key + "='" + value + "'"); }
    void MoveOther(const std::string& from, const std::string& to) override { Add("move " + from + ">" + to); }
    void Delete(const std::string& key) override { Add("delete " + key); }
    void Clear() override { Add("clear"); }
    void Commit() override {
        EXPECT_TRUE(open);
        open = false;
    }
    std::string FirstFailure() override { return failure; }

    // Joins the changes of one transaction in call order, so the expected lines check order as
    // well as content.
    void Add(const std::string& change) {
        EXPECT_TRUE(open) << change;
        std::string& line = transactions.back();
        line += (line.empty() ? "" : "; ") + change;
    }
    bool open = false;
    std::vector<std::string> transactions;
    // Set by a test to play a writer whose write has failed; empty means no failure.
    std::string failure;
};

struct WebPrefsTest : testing::Test {
    // Declared before the store, which is constructed with a reference to it.
    RecordingWriter writer;
    platform::web::WebPrefs prefs{writer};
    engine::Log log;
    std::vector<std::string> errors;
    void SetUp() override {
        log.AddHandler([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    using Lines = std::vector<std::string>;
};

TEST_F(WebPrefsTest, LoadsIntegersAndStringsWithoutWritingThemBack) {
    // The lowest 32-bit value must still load as an integer, and a string that itself holds JSON
    // must stay a string.
    ASSERT_TRUE(prefs.Load(R"({"SE_Stuats":1,"PlayerData":"{\"name\":\"小明\"}","Low":-2147483648})", log));
    EXPECT_EQ(prefs.GetInt("SE_Stuats"), 1);
    EXPECT_EQ(prefs.GetInt("Low"), -2147483648);
    EXPECT_EQ(prefs.GetString("PlayerData"), R"({"name":"小明"})");
    EXPECT_EQ(prefs.GetString("SE_Stuats"), "");
    EXPECT_EQ(prefs.KindOf("PlayerData"), engine::PrefsKind::String);
    EXPECT_EQ(prefs.KindOf("Nothing"), engine::PrefsKind::Absent);
    EXPECT_TRUE(writer.transactions.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebPrefsTest, ValuesOfAnotherKindAreNamedAndKeptAsOther) {
    // Big is one above the 32-bit maximum, 2147483647. It and the fraction, the list and the
    // boolean give one error each, while Load still succeeds and Kept is readable.
    ASSERT_TRUE(prefs.Load(R"({"Big":2147483648,"Half":0.5,"List":[1],"Flag":true,"Kept":3})", log));
    EXPECT_EQ(prefs.GetInt("Big"), 0);
    EXPECT_EQ(prefs.KindOf("Half"), engine::PrefsKind::Other);
    EXPECT_EQ(prefs.GetInt("Kept"), 3);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("\"Big\""), std::string::npos);
    EXPECT_TRUE(writer.transactions.empty());

    // A value of another kind moves by its two keys alone, as the writer call carries no value. An
    // integer or string is moved as a put and a delete instead.
    prefs.MoveValue("Half", "Half.unreadable");
    EXPECT_EQ(prefs.KindOf("Half"), engine::PrefsKind::Absent);
    EXPECT_EQ(prefs.KindOf("Half.unreadable"), engine::PrefsKind::Other);
    prefs.SetInt("List", 1);
    EXPECT_EQ(prefs.KindOf("List"), engine::PrefsKind::Integer);
    EXPECT_EQ(writer.transactions, (Lines{"move Half>Half.unreadable", "put List=1"}));
}

TEST_F(WebPrefsTest, TextThatIsNotAnObjectIsReportedAndStartsEmpty) {
    // Empty text, an array, a truncated object and null each fail with exactly one error, so the
    // list is cleared every round.
    for (const char* text : {"", "[1,2]", "{\"a\":", "null"}) {
        errors.clear();
        EXPECT_FALSE(prefs.Load(text, log)) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
    EXPECT_TRUE(prefs.Entries().empty());
    EXPECT_TRUE(writer.transactions.empty());
}

TEST_F(WebPrefsTest, EveryWriteIsATransactionOfItsOwnAndABatchIsOne) {
    prefs.SetInt("Level", 2);
    prefs.SetString("Level", "two");
    {
        engine::PrefsBatch outer(prefs);
        prefs.SetInt("XP", 7);
        {
            // Ending the inner batch must not commit: its changes belong to the outer one's
            // transaction.
            engine::PrefsBatch inner(prefs);
            prefs.MoveValue("Level", "Old");
        }
        // Moving an absent key adds no change and leaves the existing Old as it is.
        prefs.MoveValue("Absent", "Old");
    }
    prefs.DeleteAll();
    prefs.EndBatch();  // unmatched: nothing to commit
    // Level holds the string 'two' by the time it moves, so Old is put as a string. The batch's
    // three changes share one line, and the put comes before the delete.
    EXPECT_EQ(writer.transactions,
              (Lines{"put Level=2", "put Level='two'", "put XP=7; put Old='two'; delete Level", "clear"}));
    EXPECT_FALSE(writer.open);
    EXPECT_EQ(prefs.KindOf("Old"), engine::PrefsKind::Absent);
}

TEST_F(WebPrefsTest, AValueWrittenAgainUnchangedIsNotHandedOverUnlessAWriteHasFailed) {
    ASSERT_TRUE(prefs.Load(R"({"BGM_Stuats":0,"PlayerData":"{}","Odd":0.5})", log));
    prefs.SetInt("BGM_Stuats", 0);
    prefs.SetString("PlayerData", "{}");
    prefs.SetString("BGM_Stuats", "0");  // another kind is a change
    prefs.SetInt("Odd", 0);              // so is a value the game cannot read
    // The key now holds the integer 0, so this repeat is dropped, unlike the line before, which
    // replaced 0.5.
    prefs.SetInt("Odd", 0);
    EXPECT_EQ(writer.transactions, (Lines{"put BGM_Stuats='0'", "put Odd=0"}));
    writer.failure = "IndexedDB \"bunnytap\": QuotaExceededError";
    // The same call was dropped above; only the reported failure makes it go out now.
    prefs.SetInt("Odd", 0);
    EXPECT_EQ(writer.transactions.back(), "put Odd=0") << "after a failure every write goes out again";
}

TEST_F(WebPrefsTest, TheWritersFailureIsTheStoresFirstWriteFailure) {
    EXPECT_EQ(prefs.FirstWriteFailure(), "");
    writer.failure = "IndexedDB \"bunnytap\": QuotaExceededError";
    EXPECT_EQ(prefs.FirstWriteFailure(), writer.failure);
}

}  // namespace
