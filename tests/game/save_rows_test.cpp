// The settings page's save rows: an export the player can import again, a bad save that changes
// nothing, and a good one that replaces the game after a question.
#include <map>

#include "engine/ui/Text.h"
#include "game/saves/SaveFile.h"
#include "tests/game/main_scene_fixture.h"

namespace {

using main_scene::MainSceneTest;
using main_scene::Record;

// Files kept by name; the one chosen for an import is the last export kept, or a file put there.
struct MemorySaveFiles : engine::ISaveFiles {
    std::map<std::string, std::string> kept;
    std::optional<engine::ChosenSaveFile> chosen;
    std::string Keep(const std::string& fileName, const std::string& text, std::string&) override {
        kept[fileName] = text;
        return "saves/" + fileName;
    }
    void Choose() override {
        for (const auto& [name, text] : kept)
            if (game::IsExportFileName(name)) chosen = engine::ChosenSaveFile{name, text, {}};
    }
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
    const auto exports = Files("bunnytap-save-2");
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_NE(Info().find("saves/" + exports[0]), std::string::npos) << Info();
    Press("Btn_Single");
    const auto exported = t.prefs.Entries();

    Data().XP = 299;  // played on after the export
    t.runtime().FindObjectOfType<game::LocalDataManager>()->SaveData();
    Press("Import_Btn");
    t.app.RunSeconds(0.5f);
    EXPECT_NE(Info().find("取代目前的遊戲進度"), std::string::npos) << Info();
    EXPECT_NE(t.prefs.Entries(), exported) << "nothing changes before the answer";
    Press("Btn_Action");
    ASSERT_TRUE(t.app.RunUntilScene("Logo", 10));
    EXPECT_EQ(t.prefs.Entries(), exported);
    ASSERT_EQ(Files("bunnytap-save-before-import-").size(), 1u);
    t.app.RunSeconds(3);
    EXPECT_EQ(TextOf("Title_Txt"), "已匯入存檔");
    const auto record = nlohmann::json::parse(std::get<std::string>(exported.at("PlayerData")));
    EXPECT_EQ(Data().XP, record["XP"].get<int>()) << "the fresh managers loaded the imported record";
    EXPECT_NE(Data().XP, 299);
}

TEST_F(SaveRowsTest, ABadSaveChangesNothingAndSaysWhatIsWrong) {
    OpenSettings();
    std::string text = game::WriteSaveFile(t.prefs.Entries(), game::SaveClock::now()).text;
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 9");
    files.kept["bunnytap-save-29991231-000000.json"] = text;
    const auto before = t.prefs.Entries();
    Press("Import_Btn");
    t.app.RunSeconds(0.5f);
    EXPECT_NE(Info().find("不能匯入"), std::string::npos) << Info();
    EXPECT_NE(Info().find("version 9"), std::string::npos) << Info();
    Press("Btn_Single");
    EXPECT_EQ(t.prefs.Entries(), before);
    EXPECT_TRUE(Files("bunnytap-save-before-import-").empty());
    EXPECT_EQ(t.runtime().activeSceneName(), "Main");
}

TEST_F(SaveRowsTest, PauseWhenAwayIsStoredAndAppliedAtOnce) {
    OpenSettings();
    Press("PauseWhenAway_Off");
    EXPECT_EQ(t.prefs.GetInt("PauseWhenAway"), 0);
    t.runtime().SetAway(true);
    EXPECT_FALSE(t.runtime().IsPaused());
    Press("PauseWhenAway_On");
    EXPECT_TRUE(t.runtime().IsPaused()) << "turned on while away, it pauses at once";
}

}  // namespace
