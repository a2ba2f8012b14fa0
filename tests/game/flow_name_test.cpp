/*
 * Plays the naming screen of the running game through its own input fields and buttons, then
 * compares what is shown with what is stored. NameScreen starts from an empty store, so an empty
 * PlayerData means that nothing was saved. A test normally enters both names, presses the confirm
 * button and checks the record at once, because saving comes before the fade to the story.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "tests/game/flow_fixture.h"

namespace {

using flow_fixture::Flow;

// The wait of 40 frames is about 0.67 s, longer than the 0.5 s fade, so the screen takes input
// when a test begins.
struct NameScreen : Flow {
    NameScreen() : Flow("Name") {
        app().RunUntilScene("Name", 120);
        app().RunFrames(40);  // the fade-in
    }
    // Pressing the field gives it the typing, and the frame at the end lets its text update. A
    // failed ASSERT leaves only this function, so the calling test carries on.
    void Enter(const std::string& input, const std::string& typed) {
        ASSERT_TRUE(Press(input));
        if (!typed.empty()) app().Type(typed);
        app().Frame();
    }
    // Object finds active objects only, so a closed dialog has to be checked with Active instead.
    std::string Shown(const std::string& text) { return Object(text).GetComponent<engine::Text>()->text; }
    // The parser throws on text that is not JSON, so call this only after a save.
    nlohmann::json Stored() { return nlohmann::json::parse(prefs().GetString("PlayerData")); }
};

TEST(Naming, AnEmptyNameGetsTheDialogAndNothingIsSaved) {
    // Each round fills one field and leaves the other empty, so either missing name must stop the
    // save.
    for (bool playerEmpty : {true, false}) {
        NameScreen n;
        n.Enter(playerEmpty ? "PetName_Input" : "PlayerName_Input", "兔兔");
        ASSERT_TRUE(n.Press("Confirm_Btn"));
        EXPECT_EQ(n.TimesPlayed("se_ok"), 1);
        EXPECT_EQ(n.Shown("Info_Txt"), "不可低於一個字元");
        EXPECT_EQ(n.Shown("Title_Txt"), "");
        EXPECT_EQ(n.Get<game::LocalDataManager>().Player_Data.FirstStatus, 0);
        EXPECT_EQ(n.prefs().GetString("PlayerData"), "");

        n.app().RunFrames(30);  // the dialog's pop
        ASSERT_TRUE(n.Press("Btn_Single"));
        EXPECT_FALSE(n.Active("Info_Txt")) << "the dialog's button closes it";
        EXPECT_EQ(n.Shown(playerEmpty ? "PetName_Txt" : "Name_Txt"), "兔兔") << "the inputs keep their texts";
        // One second is twice the fade's length, so a scene change started by mistake would have
        // shown by now.
        n.app().RunSeconds(1);
        EXPECT_EQ(n.scene(), "Name");
    }
}

TEST(Naming, ANameOfInvisibleCharactersOnlyIsAnEmptyName) {
    for (const char* invisible : {"\u3000", "\u200B", "\uFEFF", "  ", "\u3000\u200B \uFEFF"}) {
        NameScreen n;
        n.Enter("PlayerName_Input", invisible);
        // The pet's name is valid, so the dialog can only be due to the player's.
        n.Enter("PetName_Input", "兔兔");
        ASSERT_TRUE(n.Press("Confirm_Btn"));
        EXPECT_EQ(n.Shown("Info_Txt"), "不可低於一個字元") << invisible;
        EXPECT_EQ(n.prefs().GetString("PlayerData"), "") << invisible;
    }
}

TEST(Naming, NamesAreStoredExactlyAsTyped) {
    struct Case {
        const char* player;
        const char* pet;
    };
    // The second case holds quotes and backslashes, which JSON has to escape, and an emoji that
    // takes four bytes in UTF-8.
    for (Case c : {Case{"小", "兔"}, Case{"\"阿明\" \\o/", "🐰 Mochi"}, Case{" 阿 ", " a  b "}}) {  // spaces around a visible character are kept
        NameScreen n;
        n.Enter("PlayerName_Input", c.player);
        n.Enter("PetName_Input", c.pet);
        ASSERT_TRUE(n.Press("Confirm_Btn"));
        // No frame has run since the press, so the record is already written when the fade begins.
        auto stored = n.Stored();
        EXPECT_EQ(stored["PlayerName"], c.player);
        EXPECT_EQ(stored["PetName"], c.pet);
        EXPECT_EQ(stored["FirstStatus"], 1);
        // The fade to the prologue takes 0.5 s.
        n.app().RunSeconds(0.45f);
        EXPECT_EQ(n.scene(), "Name");
        n.app().RunSeconds(0.1f);
        EXPECT_EQ(n.scene(), "Story");
    }
}

TEST(Naming, TextBeingComposedShowsInTheFieldAndTheCommittedTextIsSaved) {
    NameScreen n;
    n.Enter("PlayerName_Input", "小");
    n.app().Compose("ㄇㄧㄥˊ");
    n.app().Frame();
    EXPECT_EQ(n.Shown("Name_Txt"), "小ㄇㄧㄥˊ");
    // The composition is cleared before the final character is typed, as an input method does on
    // commit. The saved name must hold none of the composed symbols.
    n.app().Compose("");
    n.app().Type("明");
    n.app().Frame();
    n.Enter("PetName_Input", "毛球");
    ASSERT_TRUE(n.Press("Confirm_Btn"));
    EXPECT_EQ(n.Stored()["PlayerName"], "小明");
}

// A full name with IME text after it shrinks to stay on the field's line, its caret after it, inside the field.
TEST(Naming, AFullNameAndItsCompositionStayOnTheFieldsLine) {
    NameScreen n;
    n.Enter("PlayerName_Input", "龘龘龘龘龘龘龘龘龘龘龘龘");
    EXPECT_EQ(n.Shown("Name_Txt"), "龘龘龘龘龘龘龘龘龘龘") << "the field stops at ten characters";
    n.app().Compose("ㄊㄤˊ");
    n.app().Frame();
    auto& shown = *n.Object("Name_Txt").GetComponent<engine::Text>();
    auto& metrics = n.app().runtime().textMetrics();
    // The text is both drawn smaller than its nominal size and kept to one line, so it shrinks
    // rather than wraps.
    EXPECT_LT(shown.DrawnFontSize(metrics), shown.fontSize);
    EXPECT_EQ(shown.Lines(metrics).size(), 1u);
    const auto& commands = n.app().drawList().commands;
    const auto drawn = [&](const std::string& name) {
        return std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.objectName == name; });
    };
    const auto field = drawn("PlayerName_Input");
    const auto caret = drawn("PlayerName_Input_Caret");
    // Both iterators are dereferenced below, so the test must stop here if either object was not
    // drawn.
    ASSERT_TRUE(field != commands.end() && caret != commands.end());
    EXPECT_LE(caret->rect.x + caret->rect.w, field->rect.x + field->rect.w);
}

TEST(Naming, ConfirmTwiceSavesAgainAndLoadsTheStoryOnce) {
    NameScreen n;
    n.Enter("PlayerName_Input", "Ann");
    n.Enter("PetName_Input", "Bun");
    ASSERT_TRUE(n.Press("Confirm_Btn"));
    // Three frames are well inside the 0.5 s fade, so the second press lands while the naming
    // screen is still up.
    n.app().RunFrames(3);
    ASSERT_TRUE(n.Press("Confirm_Btn"));
    EXPECT_EQ(n.TimesPlayed("se_ok"), 2);
    // This outlasts a fade begun at either press, so a second load would be counted.
    n.app().RunSeconds(1.5f);
    EXPECT_EQ(n.scene(), "Story");
    EXPECT_EQ(n.Loads("Story"), 1);
    EXPECT_EQ(n.Stored()["PetName"], "Bun");
}

}  // namespace
