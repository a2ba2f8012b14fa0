/*
 * Runs the content check and the game-run check over small packs written to disk and compares the
 * problems they report, as formatted text. Most cases sit in one table: a row damages a fresh copy
 * of the fixture pack, and the check must then report exactly the listed lines in the listed
 * order. That only works while the untouched fixture gives no problem, which a test of its own
 * verifies. The remaining tests cover unreadable and deeply nested files, what the game logs or
 * how it crashes while the pack is played, missing folders, and the shipped content.
 */
#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/GameRunCheck.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/content_pack_fixture.h"

namespace content_check {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::ContentPackFixture;

// Paths relative to the pack's root. They serve both to edit a file and as the start of the
// expected report lines.
constexpr const char* kStory = "TextAsset/Story/Main/Story_03.json";
constexpr const char* kPictures = "TextAsset/PictureTitle_Story.json";
constexpr const char* kAnimations = "TextAsset/PictureTitle_Anim.json";
constexpr const char* kDiary = "TextAsset/Diary.json";

// Keeps the order of the problems, which the exact comparisons below depend on.
std::vector<std::string> Lines(const Problems& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(FormatProblem(problem));
    return lines;
}

// Replaces line 0 of kStory by the fixture's line with `change` applied.
void EditStoryLine(const ContentPackFixture& pack, const std::function<void(nlohmann::json&)>& change) {
    auto lines = pack.ReadJson(kStory);
    change(lines[0]);
    pack.WriteJson(kStory, lines);
}

// `breakIt` takes the pack as const because it changes files on disk, not the fixture object.
// `expected` is the complete report in order; an empty list says that the change must cause no
// problem.
struct BrokenCase {
    const char* name;
    std::function<void(const ContentPackFixture&)> breakIt;
    std::vector<std::string> expected;
};

// Without this GoogleTest would print a failing case as raw bytes, since the struct has no other
// printer.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

// The damage must be done before the check reads the folder. As the pack is new for each case, any
// reported line comes from this case's own change.
TEST_P(BrokenContentTest, ReportsEachProblemOnItsOwnLine) {
    const ContentPackFixture pack;
    GetParam().breakIt(pack);
    EXPECT_THAT(Lines(ContentCheck(pack.Dir())), ElementsAreArray(GetParam().expected));
}

// One fault may have several lines, such as a background that has no picture and is also absent
// from the picture list. The action 4294967296 is 2^32, which cut down to 32 bits would become 0
// and look valid, so the range has to be tested before the value is narrowed.
const BrokenCase kBrokenCases[] = {
    {"story line lacks a field",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line.erase("day"); }); },
     {std::string(kStory) + ": line 0: missing field \"day\""}},
    {"story action is text",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["action"] = "1"; }); },
     {std::string(kStory) + ": line 0: field \"action\" must be a 32-bit integer"}},
    {"story action overflows 32 bits",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["action"] = 4294967296LL; }); },
     {std::string(kStory) + ": line 0: field \"action\" must be a 32-bit integer"}},
    {"story text is a number",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["text"] = 5; }); },
     {std::string(kStory) + ": line 0: field \"text\" must be a string"}},
    {"story line has a thirteenth field",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["speed"] = "fast"; }); },
     {std::string(kStory) + ": line 0: unknown field \"speed\""}},
    {"story line with a field twice",
     [](const auto& pack) {
         // A parsed JSON object keeps one value per key, so the repeated field has to be written
         // into the text itself. `dump()` puts no space after the colon, so the search finds the 7
         // characters of "text": in the first entry, and they are replaced by a first value
         // followed by the same key again. The original value then belongs to the second one.
         auto text = pack.ReadJson(kStory).dump();
         text.replace(text.find("\"text\":"), 7, "\"text\":\"first\",\"text\":");
         pack.Write(kStory, text);
     },
     {std::string(kStory) + ": entry 0: member \"text\" appears twice; the game reads only the last one"}},
    {"episode without lines",
     [](const auto& pack) { pack.WriteJson(kStory, nlohmann::json::array()); },
     {std::string(kStory) + ": holds no lines: the episode would end as soon as it starts"}},
    {"story line is not an object",
     [](const auto& pack) { pack.WriteJson(kStory, nlohmann::json::array({"hello"})); },
     {std::string(kStory) + ": line 0: must be a JSON object"}},
    {"background without picture or list entry",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["background"] = "attic"; }); },
     {std::string(kStory) + ": line 0: background \"attic\" not found under Image/Picture/",
      std::string(kStory) + ": line 0: background \"attic\" is not in the story picture list"}},
    {"background outside the content root",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["background"] = "../room"; }); },
     {std::string(kStory) + ": line 0: background \"../room\" leaves the content root",
      std::string(kStory) + ": line 0: background \"../room\" is not in the story picture list"}},
    {"background linked to a picture outside the pack",
     [](const auto& pack) {
         // Any file outside the pack will do: the link itself is the fault.
         std::filesystem::create_symlink("/etc/passwd", pack.Dir() / "Image/Picture/linked.png");
         // The name itself holds no "..", so only following the link shows that the picture lies
         // outside the pack. The second expected line comes from the name missing in the picture
         // list.
         EditStoryLine(pack, [](auto& line) { line["background"] = "linked"; });
     },
     {std::string(kStory) + ": line 0: background \"linked\" leaves the content root",
      std::string(kStory) + ": line 0: background \"linked\" is not in the story picture list"}},
    {"background too large for the game",
     [](const auto& pack) {
         // Both sides are far above the limit of 4096, and the message must give the real size.
         // The name is not in the picture list either, hence the second line.
         pack.WritePng("Image/Picture/huge.png", 20000, 20000);
         EditStoryLine(pack, [](auto& line) { line["background"] = "huge"; });
     },
     {std::string(kStory) + ": line 0: background \"huge\" is 20000x20000; the game refuses pictures over 4096 "
                            "pixels a side",
      std::string(kStory) + ": line 0: background \"huge\" is not in the story picture list"}},
    {"sound without clip",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["SE"] = "se_meow"; }); },
     {std::string(kStory) + ": line 0: sound \"se_meow\" not found under Audio/SE/"}},
    {"second of two tracks missing, a third part ignored",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["BGM"] = "bgm_04,bgm_99,nothing"; }); },
     {std::string(kStory) + ": line 0: music track \"bgm_99\" not found under Audio/BGM/"}},
    {"empty second track",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["BGM"] = "bgm_04,"; }); },
     {std::string(kStory) + ": line 0: empty music track name"}},
    {"names differ in case",
     [](const auto& pack) { EditStoryLine(pack, [](auto& line) { line["BGM"] = "BGM_04"; }); },
     {std::string(kStory) + ": line 0: music track \"BGM_04\" not found under Audio/BGM/"}},
    {"a backup beside a story file",
     [](const auto& pack) {
         // Episodes follow the sorted file names. "Story_03.txt" sorts right after "Story_03.json"
         // and takes place 4, so Story_04 moves to 5 and Story_23 to 24, one past the last
         // episode. In the later case of a copied file, "Story_03 copy.json" sorts before
         // "Story_03.json", because a space comes before a dot, and so it takes place 3 itself.
         pack.WriteJson("TextAsset/Story/Main/Story_03.txt", pack.ReadJson(kStory));
     },
     {"TextAsset/Story/Main: holds 25 story files; the catalogue needs 24",
      "TextAsset/Story/Main/Story_03.txt: not an episode (story files are .json), yet it is loaded as episode 4 and "
      "every file after it moves one episode later",
      "TextAsset/Story/Main/Story_23.json: not an episode: it is file 24 of the folder (from 0) and the catalogue "
      "plays only 24 episodes"}},
    {"a story file too few",
     [](const auto& pack) { pack.Remove("TextAsset/Story/Main/Story_23.json"); },
     {"TextAsset/Story/Main: holds 23 story files; the catalogue needs 24",
      "TextAsset/Story/Main/Story_23.json: missing: no story file for episode 23"}},
    {"a copy of a story file",
     [](const auto& pack) { pack.WriteJson("TextAsset/Story/Main/Story_03 copy.json", pack.ReadJson(kStory)); },
     {"TextAsset/Story/Main: holds 25 story files; the catalogue needs 24",
      "TextAsset/Story/Main/Story_03 copy.json: not named for an episode (as Story_03.json is), yet it is loaded as "
      "episode 3 and every file after it moves one episode later",
      "TextAsset/Story/Main/Story_23.json: not an episode: it is file 24 of the folder (from 0) and the catalogue "
      "plays only 24 episodes"}},
    {"a story file in the wrong case",
     [](const auto& pack) {
         // The copy must be written first, as the next line removes the file it is read from. The
         // .JSON file is not counted, which leaves 23, and Story_06 slides into place 5. Only the
         // first file that moved is reported, not the 17 after it.
         pack.WriteJson("TextAsset/Story/Main/Story_05.JSON", pack.ReadJson("TextAsset/Story/Main/Story_05.json"));
         pack.Remove("TextAsset/Story/Main/Story_05.json");
     },
     {"TextAsset/Story/Main: holds 23 story files; the catalogue needs 24",
      "TextAsset/Story/Main/Story_05.JSON: not read as a story file: its extension must be \".json\"",
      "TextAsset/Story/Main/Story_06.json: named for episode 6 but loaded as episode 5: an earlier episode's file is "
      "missing, so it and every file after it play one episode early",
      "TextAsset/Story/Main/Story_05.json: missing: no story file for episode 5"}},
    {"story files that are a folder, a pipe and a link out of the pack",
     [](const auto& pack) {
         // Three names stay in the folder but none is a usable story file, so 24 - 3 = 21 are
         // counted and Story_08 is the first to be loaded in the wrong place, as episode 5.
         const std::filesystem::path folder = pack.Dir() / "TextAsset/Story/Main";
         // The regular files have to go first: a folder, pipe or link cannot be created under a
         // name that is taken.
         for (const char* name : {"Story_05.json", "Story_06.json", "Story_07.json"}) std::filesystem::remove(folder / name);
         std::filesystem::create_directory(folder / "Story_05.json");
         // Opening a pipe that nobody writes to blocks, and /dev/zero below never ends. A check
         // that opened either before looking at its type would hang here instead of failing.
         mkfifo((folder / "Story_06.json").c_str(), 0644);
         std::filesystem::create_symlink("/dev/zero", folder / "Story_07.json");
     },
     {"TextAsset/Story/Main: holds 21 story files; the catalogue needs 24",
      "TextAsset/Story/Main/Story_05.json: not read as a story file: it is a folder",
      "TextAsset/Story/Main/Story_06.json: not read as a story file: it is not a regular file",
      "TextAsset/Story/Main/Story_07.json: not read as a story file: it is a link leaving the content root",
      "TextAsset/Story/Main/Story_08.json: named for episode 8 but loaded as episode 5: an earlier episode's file is "
      "missing, so it and every file after it play one episode early",
      "TextAsset/Story/Main/Story_05.json: missing: no story file for episode 5",
      "TextAsset/Story/Main/Story_06.json: missing: no story file for episode 6",
      "TextAsset/Story/Main/Story_07.json: missing: no story file for episode 7"}},
    {"picture list entry no story shows",
     [](const auto& pack) {
         // Inner lists of key and value pairs become JSON objects, and the outer list of two
         // objects becomes the array. "room" stays so that the picture the fixture's story shows
         // is still listed.
         pack.WriteJson(kPictures, {{{"title", "room"}, {"info", ""}}, {{"title", "spare"}, {"info", ""}}});
         // The picture exists, so that being shown by no story line is the only thing wrong with
         // it.
         pack.WritePng("Image/Picture/spare.png", 720, 1280);
     },
     {std::string(kPictures) + ": entry 1: picture \"spare\" is shown by no story line"}},
    {"picture list title repeats",
     [](const auto& pack) {
         // The earlier of the two equal titles is the one reported, with the index of the later
         // one beside it.
         pack.WriteJson(kPictures, {{{"title", "room"}, {"info", ""}}, {{"title", "room"}, {"info", ""}}});
     },
     {std::string(kPictures) + ": entry 0: title \"room\" repeats at entry 1, so this entry is never unlocked"}},
    {"picture list names a missing picture",
     [](const auto& pack) {
         // "garden" has neither a picture file nor a story line that shows it, and the two faults
         // are reported separately.
         pack.WriteJson(kPictures, {{{"title", "room"}, {"info", ""}}, {{"title", "garden"}, {"info", ""}}});
     },
     {std::string(kPictures) + ": entry 1: no picture Image/Picture/garden.png",
      std::string(kPictures) + ": entry 1: picture \"garden\" is shown by no story line"}},
    {"animation list one short",
     [](const auto& pack) {
         auto list = pack.ReadJson(kAnimations);
         // Index 7 is the last of the eight entries, so the others keep their places and only the
         // count is wrong. Erasing an index beyond the end would throw.
         list.erase(7);
         pack.WriteJson(kAnimations, list);
     },
     {std::string(kAnimations) + ": needs 8 entries, has 7"}},
    {"animation thumbnail missing",
     [](const auto& pack) { pack.Remove("Image/Anim/sick.png"); },
     {std::string(kAnimations) + ": sick: no thumbnail Image/Anim/sick.png"}},
    {"diary one entry short",
     [](const auto& pack) {
         auto diary = pack.ReadJson(kDiary);
         // Drops the last of 28 entries, leaving the places of the others unchanged.
         diary.erase(27);
         pack.WriteJson(kDiary, diary);
     },
     {std::string(kDiary) + ": needs 28 entries, has 27"}},
    {"diary text missing",
     [](const auto& pack) {
         auto diary = pack.ReadJson(kDiary);
         // The entry itself stays, so the count is still right and only the field is reported,
         // under its index from 0.
         diary[5].erase("Info");
         pack.WriteJson(kDiary, diary);
     },
     {std::string(kDiary) + ": entry 5: missing field \"Info\""}},
    {"chapter total not a multiple of its episodes",
     [](const auto& pack) {
         auto settings = pack.ReadJson("settings.json");
         // 501 shared among 5 episodes leaves a remainder of 1; 500 would pass this rule. The
         // index in the table is the chapter number in the message.
         settings["LocalDataManager"]["XP_Arr"][2] = 501;
         pack.WriteJson("settings.json", settings);
     },
     {"settings.json: LocalDataManager.XP_Arr[2]: 501 is not a multiple of chapter 2's 5 episodes"}},
    {"turbo table too short and not positive",
     [](const auto& pack) {
         auto settings = pack.ReadJson("settings.json");
         // Two faults in one table: five values where six are needed, and a 0 at index 2. Both
         // lines are expected, so a wrong length must not stop the check of the values.
         settings["LocalDataManager"]["Level_Arr"] = {1, 2, 0, 4, 5};
         pack.WriteJson("settings.json", settings);
     },
     {"settings.json: LocalDataManager.Level_Arr: has 5 values; it needs at least 6",
      "settings.json: LocalDataManager.Level_Arr[2]: 0 must be positive"}},
    {"tap gains that would overflow the XP count",
     [](const auto& pack) {
         auto settings = pack.ReadJson("settings.json");
         // Six values satisfy the length rule, and 2147483647 still fits a signed 32-bit integer,
         // so only the upper limit on a tap's gain can catch it.
         settings["LocalDataManager"]["Level_Arr"] = {1, 2, 3, 5, 8, 2147483647};
         pack.WriteJson("settings.json", settings);
     },
     {"settings.json: LocalDataManager.Level_Arr[5]: 2147483647 is beyond the largest gain of a tap, 100000000"}},
    {"tables missing or of the wrong type",
     [](const auto& pack) {
         auto settings = pack.ReadJson("settings.json");
         // A missing table, a fraction among whole numbers and a number in place of a boolean. The
         // 0 must not pass for false, and the three faults must not hide one another.
         settings["LocalDataManager"].erase("Level_Arr");
         settings["LocalDataManager"]["XP_Arr"][1] = 600.5;
         settings["LocalDataManager"]["IsTest"] = 0;
         pack.WriteJson("settings.json", settings);
     },
     {"settings.json: LocalDataManager.Level_Arr: is missing",
      "settings.json: LocalDataManager.XP_Arr: has the wrong type: entry 1: must be a whole number, but is 600.5",
      "settings.json: LocalDataManager.IsTest: has the wrong type: type must be boolean, but is number"}},
    {"story folder that does not exist",
     [](const auto& pack) {
         auto settings = pack.ReadJson("settings.json");
         // The folder is named in the settings but never created. With no story lines to read,
         // even the fixture's own picture "room" counts as never shown, which adds the third line.
         // The missing episodes are covered by the count alone.
         settings["StoryManager"]["StoryFolder"] = "Extra";
         pack.WriteJson("settings.json", settings);
     },
     {"settings.json: StoryManager.StoryFolder: folder TextAsset/Story/Extra not found",
      "TextAsset/Story/Extra: holds 0 story files; the catalogue needs 24",
      std::string(kPictures) + ": entry 0: picture \"room\" is shown by no story line"}},
    {"rabbit frame of another size",
     [](const auto& pack) {
         auto animation = pack.ReadJson("Animation/Rabbit.json");
         // Frames are named without their extension. The new one is exactly twice as large in both
         // directions, so comparing proportions instead of sizes would miss it.
         animation["clips"]["sick"]["frames"] = {"Image/Pet/frame", "Image/Pet/big"};
         pack.WriteJson("Animation/Rabbit.json", animation);
         pack.WritePng("Image/Pet/big.png", 512, 640);
     },
     {"Animation/Rabbit.json: sick frame 1: Image/Pet/big.png is 512x640, the other frames 256x320"}},
    {"rabbit clip missing",
     [](const auto& pack) {
         auto animation = pack.ReadJson("Animation/Rabbit.json");
         // Only the clip goes; the states and transitions are left alone, and a single line is
         // expected.
         animation["clips"].erase("ch4");
         pack.WriteJson("Animation/Rabbit.json", animation);
     },
     {"Animation/Rabbit.json: ch4: missing clip"}},
    {"rabbit animation not entered by its trigger",
     [](const auto& pack) {
         auto animation = pack.ReadJson("Animation/Rabbit.json");
         // Three separate faults: no state for "stand", no transition into "sick", and an entry
         // that names no state. The report lists the entry first, whatever the order of these
         // edits.
         animation["states"].erase("stand");
         // Removed by position, so this depends on the order in which the fixture lists its
         // transitions.
         animation["transitions"].erase(7);  // any -> sick
         animation["entry"] = "Walk";
         pack.WriteJson("Animation/Rabbit.json", animation);
     },
     {"Animation/Rabbit.json: entry: must name a state", "Animation/Rabbit.json: stand: needs a state \"stand\" playing its clip",
      "Animation/Rabbit.json: sick: needs a transition from \"any\" state on the trigger \"sick\""}},
    {"the UI folder missing",
     [](const auto& pack) { pack.Remove("Image/UI"); },
     {"Image/UI: no UI pictures there; every button, panel and bar would be a plain rectangle"}},
    {"a sound the game plays is missing",
     [](const auto& pack) { pack.Remove("Audio/SE/se_ok.ogg"); },
     {"Audio/SE: se_ok: missing (.ogg or .wav); the game plays it"}},
    {"a wav file serves as well as an ogg",
     [](const auto& pack) {
         // The replacement is an empty file and no problem is expected, so this check asks whether
         // the sound is there, not whether it can be decoded.
         pack.Remove("Audio/BGM/BGM00.ogg");
         pack.Write("Audio/BGM/BGM00.wav", "");
     },
     {}},
};

// Without a name generator the tests are numbered by table position, so a new row in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kBrokenCases));

// The ground the table stands on: were the untouched pack to report something, that line would
// turn up in the broken cases too.
TEST(ContentCheckTest, FixturePackIsClean) {
    const ContentPackFixture pack;
    EXPECT_THAT(Lines(ContentCheck(pack.Dir())), IsEmpty());
}

TEST(ContentCheckTest, UnreadableStoryFileNamesTheFileAndGoesOnWithTheOthers) {
    const ContentPackFixture pack;
    // The first file breaks off in the middle of an object, so it cannot be parsed. The second is
    // valid JSON but holds an object where an array belongs. They must give one line each, and the
    // first must not keep the second from being read.
    pack.Write(kStory, "[{\"Chapter\": ");
    pack.Write("TextAsset/Story/Main/Story_04.json", "{}");
    const auto lines = Lines(ContentCheck(pack.Dir()));
    // Stops the test on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    // Only the start is compared; what follows is the parser's own wording.
    EXPECT_THAT(lines[0], HasSubstr(std::string(kStory) + ": not valid JSON: "));
    EXPECT_EQ(lines[1], "TextAsset/Story/Main/Story_04.json: must hold a JSON array");
}

// A double ends near 1.8e308. nlohmann::json reports a larger number with its out_of_range
// exception, not with parse_error, so a check that handled only the latter would let this one
// escape.
TEST(ContentCheckTest, NumberBeyondADoubleIsReportedLikeAnyBadValue) {
    const ContentPackFixture pack;
    pack.Write(kDiary, "[1e400]");
    const auto lines = Lines(ContentCheck(pack.Dir()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr(std::string(kDiary) + ": not valid JSON: "));
    EXPECT_THAT(lines[0], HasSubstr("number overflow parsing '1e400'"));
}

TEST(ContentCheckTest, FilesNestedTooDeepAreReportedAndNeverCrashTheCheckOrTheGame) {
    // 100000 arrays inside one another: code that recursed once per level could run out of stack
    // long before the end.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const char* file : {kDiary, kPictures, kAnimations, kStory, "settings.json", "Animation/Rabbit.json",
                             "Timeline/End.json"}) {
        // A new pack for each file, so the message can only come from the file named in the loop.
        // Contains is used because a file that cannot be read may bring other problems with it.
        const ContentPackFixture pack;
        pack.Write(file, deep);
        const auto lines = Lines(ContentCheck(pack.Dir()));
        EXPECT_THAT(lines, Contains(HasSubstr("nested deeper than 64 levels"))) << file;
        Problems played;
        // Nothing is expected of `played`; the point is that the call returns although the game
        // was given the same file.
        CheckGameRun(pack.Dir(), played);
    }
}

TEST(ContentCheckTest, PlayingThePackReportsWhatTheGameLogs) {
    const ContentPackFixture pack;
    auto settings = pack.ReadJson("settings.json");
    // Three faults of different kinds: a number outside its range, a text where the setting is a
    // flag, and a picture file that exists but is no PNG. Each must come back as a problem from
    // the game run.
    settings["LocalAdNetwork"]["Fill"] = 3;
    settings["StoryPlayer"]["IsTest"] = "yes";
    pack.WriteJson("settings.json", settings);
    pack.Write("Image/Picture/room.png", "no picture at all");
    Problems problems;
    CheckGameRun(pack.Dir(), problems);
    const auto lines = Lines(problems);
    EXPECT_THAT(lines, Contains(HasSubstr("LocalAdNetwork.Fill = 3 is outside 0..1")));
    EXPECT_THAT(lines, Contains(HasSubstr("StoryPlayer.IsTest")));
    EXPECT_THAT(lines, Contains(HasSubstr("room.png\": not a PNG picture")));
    // Each would also accept an empty list; the Contains checks above make sure there are lines to
    // look at.
    EXPECT_THAT(lines, Each(::testing::StartsWith("game: scene ")));
}

TEST(ContentCheckTest, AGameThatCrashesIsReportedWithItsSceneAndPage) {
    const ContentPackFixture pack;
    struct Case {
        // An empty page stands for the scene itself, and the expected message then leaves the page
        // out.
        std::string_view scene, page;
        const char* reported;
    };
    for (const Case& crash : {Case{"Story", "", "game: scene Story: the game crashed (Aborted)"},
                              Case{"Main", "story album", "game: scene Main, page story album: the game crashed (Aborted)"},
                              Case{"Logo", "replay", "game: scene Logo, page replay: the game crashed (Aborted)"}}) {
        Problems problems;
        // The callback gets the scene and page being played and aborts at the chosen one.
        // std::abort ends the process it runs in, so the test can go on only if CheckGameRun keeps
        // the game's crash away from its caller.
        CheckGameRun(pack.Dir(), problems, [&](std::string_view scene, std::string_view page) {
            if (scene == crash.scene && page == crash.page) std::abort();
        });
        // Other problems are left out, so the comparison demands exactly one crash line, with the
        // right scene and page.
        std::vector<std::string> crashes;
        for (const std::string& line : Lines(problems))
            if (line.find("crashed") != std::string::npos) crashes.push_back(line);
        EXPECT_THAT(crashes, ElementsAre(crash.reported));
    }
}

// Only the missing file is reported: the stories and pictures are still found in their default
// places, so no follow-on problem appears.
TEST(ContentCheckTest, MissingSettingsFallsBackToTheDefaultLayout) {
    const ContentPackFixture pack;
    pack.Remove("settings.json");
    EXPECT_THAT(Lines(ContentCheck(pack.Dir())), ElementsAre("settings.json: file not found"));
}

// The check must stop at the root. Going on would add a line for each folder and file it could not
// find there.
TEST(ContentCheckTest, MissingFolderIsOneProblem) {
    const auto problems = ContentCheck("/nonexistent/bunnytap-content");
    EXPECT_THAT(Lines(problems), ElementsAre("/nonexistent/bunnytap-content: content folder not found"));
}

// Holds the real content to the same rules as the fixture, first by reading the files and then by
// playing them. The two results are kept apart, so a failure shows which of the checks complained.
TEST(ContentCheckTest, ShippedContentIsClean) {
    const auto shipped = std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content";
    EXPECT_THAT(Lines(ContentCheck(shipped)), IsEmpty());
    Problems played;
    CheckGameRun(shipped, played);
    EXPECT_THAT(Lines(played), IsEmpty()) << "the game itself logs no error over the shipped pack";
}

}  // namespace
}  // namespace content_check
