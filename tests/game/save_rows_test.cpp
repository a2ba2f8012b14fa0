// The settings page's save rows: an export the player can import again, a bad save that changes
// nothing, and a good one that replaces the game after a question.
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/play/PlayStats.h"
#include "game/saves/SaveFile.h"
#include "tests/game/main_scene_fixture.h"

namespace {

using main_scene::MainSceneTest;
using main_scene::Record;

// Files kept by name; the one chosen for an import is the last export kept, or a file put there.
struct MemorySaveFiles : engine::ISaveFiles {
    std::map<std::string, std::string> kept;
    std::optional<engine::ChosenSaveFile> chosen;
    std::optional<engine::ChosenSaveFile> unreadable;  // set: what the next choice finds instead
    std::string Keep(const std::string& fileName, const std::string& text, std::string&) override {
        kept[fileName] = text;
        // The returned place is what the export notice is expected to show.
        return "saves/" + fileName;
    }
    void Choose() override {
        // The exchange empties unreadable, so a prepared problem answers one choice and the
        // following one looks at the kept files again.
        if (unreadable) return void(chosen = std::exchange(unreadable, std::nullopt));
        // The map runs in name order and each match overwrites the one before, so the greatest
        // export name wins. A name starting with 2999 sorts after an export stamped with the
        // present time.
        for (const auto& [name, text] : kept)
            if (game::IsExportFileName(name)) chosen = engine::ChosenSaveFile{name, text, {}};
    }
    // Taking the choice clears it, so one choice cannot be imported twice.
    std::optional<engine::ChosenSaveFile> TakeChosen() override { return std::exchange(chosen, std::nullopt); }
};

struct SaveRowsTest : MainSceneTest {
    MemorySaveFiles files;

    void OpenSettings() {
        t.runtime().SetSaveFiles(&files);
        Open(Record(1, 7, 40));
        Press("SettingBtn");
        t.app.RunSeconds(0.5f);
    }
    std::string Info() { return TextOf("Info_Txt"); }
    // A save the player could pick: the store as it is, with the text edited.
    void PutSave(const std::string& name, const std::function<void(std::string&)>& edit) {
        // The text comes from the game's own writer, so the edit is the only thing that sets it
        // apart from a good save. The edit changes the string in place.
        std::string text = game::WriteSaveFile(t.prefs.Entries(), game::SaveClock::now()).text;
        edit(text);
        files.kept[name] = text;
    }
    // Answers the question with yes and waits for the restart at the Logo scene, then runs on so
    // that the notice can be read. A failed ASSERT in here ends only this helper, not the calling
    // test.
    void ImportAndConfirm() {
        Press("Import_Btn");
        t.app.RunSeconds(0.5f);
        Press("Btn_Action");
        ASSERT_TRUE(t.app.RunUntilScene("Logo", 10));
        t.app.RunSeconds(3);
    }
    std::vector<std::string> Files(const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& [name, text] : files.kept)
            if (name.starts_with(prefix)) found.push_back(name);
        return found;
    }
};

TEST_F(SaveRowsTest, AnExportSaysWhereAndImportsBackAfterAQuestion) {
    OpenSettings();
    Press("Export_Btn");
    t.app.RunSeconds(0.5f);
    // The 2 begins the time stamp, which keeps the copies named bunnytap-save-before-import- out
    // of the count.
    const auto exports = Files("bunnytap-save-2");
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_NE(Info().find("saves/" + exports[0]), std::string::npos) << Info();
    Press("Btn_Single");
    // Taken before any further play, as the state the import has to bring back.
    const auto exported = t.prefs.Entries();

    Data().XP = 299;  // played on after the export
    // Writes the changed XP to the store. Otherwise the store could still equal the export, and
    // the check before the answer would prove nothing.
    t.runtime().FindObjectOfType<game::LocalDataManager>()->SaveData();
    Press("Import_Btn");
    t.app.RunSeconds(0.5f);
    EXPECT_NE(Info().find("取代目前的遊戲進度"), std::string::npos) << Info();
    EXPECT_NE(t.prefs.Entries(), exported) << "nothing changes before the answer";
    Press("Btn_Action");
    ASSERT_TRUE(t.app.RunUntilScene("Logo", 10));
    // Compared as soon as Logo is reached, before the game runs on and may write to the store
    // again.
    EXPECT_EQ(t.prefs.Entries(), exported);
    ASSERT_EQ(Files("bunnytap-save-before-import-").size(), 1u);
    t.app.RunSeconds(3);
    EXPECT_EQ(TextOf("Title_Txt"), "已匯入存檔");
    // PlayerData is a string entry that itself holds JSON, so it is taken out of the variant and
    // parsed.
    const auto record = nlohmann::json::parse(std::get<std::string>(exported.at("PlayerData")));
    EXPECT_EQ(Data().XP, record["XP"].get<int>()) << "the fresh managers loaded the imported record";
    EXPECT_NE(Data().XP, 299);
}

// The player reads why in Chinese; the English details go to the log.
TEST_F(SaveRowsTest, ABadSaveChangesNothingAndSaysWhatIsWrongInChinese) {
    // Each edit breaks the save at a different level: its version, its JSON, the record inside it,
    // the kind of one value. The first replaces the 12 characters of "version": 1 and so depends
    // on how the writer spaces them; if they were not found, replace would throw.
    const struct {
        const char* name;
        std::function<void(std::string&)> edit;
        const char* says;
    } cases[] = {
        {"another version", [](std::string& text) { text.replace(text.find("\"version\": 1"), 12, "\"version\": 9"); },
         "其他版本"},
        {"not a save", [](std::string& text) { text.resize(text.size() / 2); }, "不是本遊戲的存檔"},
        {"a counter out of range",
         [](std::string& text) {
             nlohmann::json save = nlohmann::json::parse(text);
             // The file stays valid JSON and PlayerData stays a record; only the 99, where the
             // open game has 7, makes it unacceptable.
             save["prefs"]["PlayerData"] = main_scene::Record(1, 99, 40);
             text = save.dump();
         },
         "遊戲進度無法讀取"},
        {"a value of the wrong kind",
         [](std::string& text) {
             nlohmann::json save = nlohmann::json::parse(text);
             // The game keeps this key as an integer, so a string under it has the wrong kind.
             save["prefs"]["SE_Stuats"] = "on";
             text = save.dump();
         },
         "種類或數值不對"},
    };
    OpenSettings();
    // The play time counts on; everything else stays as it was.
    const auto withoutStats = [this] {
        auto entries = t.prefs.Entries();
        entries.erase("Stats");
        return entries;
    };
    // Taken once for all cases, so a change left behind by one case also fails the later ones.
    const auto before = withoutStats();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same name each time, so the new bad save replaces the last one and is the one
        // chosen.
        const std::string file = "bunnytap-save-29991231-000000.json";
        PutSave(file, c.edit);
        Press("Import_Btn");
        t.app.RunSeconds(0.5f);
        const std::string info = Info();
        EXPECT_NE(info.find("遊戲進度沒有改變"), std::string::npos) << info;
        EXPECT_NE(info.find(c.says), std::string::npos) << info;
        // In the default C locale isalpha accepts only A to Z and a to z, so the bytes of the
        // Chinese text do not count. The cast is needed because a negative char is undefined for
        // isalpha. The file's name has letters too, so it may not appear in the notice either.
        EXPECT_EQ(std::count_if(info.begin(), info.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }), 0)
            << "no English: " << info;
        Press("Btn_Single");
        EXPECT_EQ(withoutStats(), before);
    }
    // A refused save gets no copy of the current game made and no restart; both belong to an
    // import that goes ahead.
    EXPECT_TRUE(Files("bunnytap-save-before-import-").empty());
    EXPECT_EQ(t.runtime().activeSceneName(), "Main");
}

TEST_F(SaveRowsTest, AFileThatCannotBeASaveIsNamedInChinese) {
    OpenSettings();
    const std::pair<engine::SaveFileProblem, const char*> cases[] = {
        {engine::SaveFileProblem::Folder, "資料夾"},
        {engine::SaveFileProblem::TooLarge, "太大"},
        {engine::SaveFileProblem::NotFound, "找不到"},
    };
    for (const auto& [problem, says] : cases) {
        // Set anew for each case, since Choose uses it up. The text is empty, and the English
        // detail is there to show that it does not reach the player.
        files.unreadable = engine::ChosenSaveFile{"big.json", {}, "\"big.json\": some detail", problem};
        Press("Import_Btn");
        t.app.RunSeconds(0.5f);
        EXPECT_NE(Info().find(says), std::string::npos) << Info();
        EXPECT_EQ(Info().find("detail"), std::string::npos) << Info();
        Press("Btn_Single");
    }
}

// What lives for the whole run (the sound switches, the interstitial count, the statistics)
// takes the imported values at once, and nothing writes the old ones back.
TEST_F(SaveRowsTest, AnImportedGameHoldsAtOnceForWhatLivesTheWholeRun) {
    OpenSettings();
    auto* effects = t.runtime().FindObjectOfType<game::AudioControl>();
    auto* music = t.runtime().FindObjectOfType<game::BGMControl>();
    auto* ads = t.runtime().FindInstance<game::AdManager>();
    auto* stats = game::FindPlayStats(t.runtime());
    // These pointers are fetched before the import and read again after the restart, so the checks
    // below look at the same objects and not at freshly made ones.
    ASSERT_TRUE(effects && music && ads && stats);
    stats->Save();
    PutSave("bunnytap-save-29991231-000000.json", [](std::string& text) {
        nlohmann::json save = nlohmann::json::parse(text);
        save["prefs"]["SE_Stuats"] = 1;
        save["prefs"]["BGM_Stuats"] = 1;
        save["prefs"]["Interstitial_Num"] = 7;
        // Stats, like PlayerData, is JSON kept as a string, hence the raw literal and not a nested
        // object.
        save["prefs"]["Stats"] = R"({"Taps":1234,"XP":5000,"PlaySeconds":600,"FirstDay":"2026-01-02"})";
        text = save.dump();
    });
    // Shows that the 1 found later comes from the import and was not there from the start.
    ASSERT_EQ(effects->Status, 0);
    ImportAndConfirm();
    EXPECT_EQ(TextOf("Title_Txt"), "已匯入存檔");

    EXPECT_EQ(effects->Status, 1);
    EXPECT_TRUE(effects->gameObject().GetComponent<engine::AudioSource>()->mute());
    EXPECT_EQ(music->Status, 1);
    EXPECT_TRUE(music->gameObject().GetComponent<engine::AudioSource>()->mute());
    EXPECT_EQ(ads->interstitialNum(), 7);
    EXPECT_EQ(stats->data().Taps, 1234);
    // Statistics are written at most once a second, so two seconds leave time for a pending write
    // of the old counts to show up. PlaySeconds is not compared because it goes on counting.
    t.app.RunSeconds(2);
    nlohmann::json stored = nlohmann::json::parse(t.prefs.GetString("Stats"));
    EXPECT_EQ(stored["Taps"], 1234) << "the statistics from before the import are not written back";
    EXPECT_EQ(stored["FirstDay"], "2026-01-02");
    EXPECT_EQ(t.prefs.GetInt("SE_Stuats"), 1);
    EXPECT_EQ(t.prefs.GetInt("Interstitial_Num"), 7);
}

TEST_F(SaveRowsTest, PauseWhenAwayIsStoredAndAppliedAtOnce) {
    OpenSettings();
    Press("PauseWhenAway_Off");
    EXPECT_EQ(t.prefs.GetInt("PauseWhenAway"), 0);
    // The option is off at this point, so going away must not pause. The game stays away for the
    // next press, which makes switching the option on the only cause of the pause.
    t.runtime().SetAway(true);
    EXPECT_FALSE(t.runtime().IsPaused());
    Press("PauseWhenAway_On");
    EXPECT_TRUE(t.runtime().IsPaused()) << "turned on while away, it pauses at once";
}

}  // namespace
