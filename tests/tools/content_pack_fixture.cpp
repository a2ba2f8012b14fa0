/*
 * Writes a small content pack to a temporary folder, with files that agree with each other, so
 * that a test can spoil one value and see just the problems it causes. The constructor does all
 * the writing, and each helper ends in Write. Files refer to each other by name: settings to
 * lists, story lines to pictures and sounds, so a renamed item has to change wherever it is named.
 */
#include "tests/tools/content_pack_fixture.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace content_check::testing {
namespace {

// Each name becomes a clip, a state, a transition, a picture and a list entry in the constructor.
// The fit test edits entry 7, so at least eight are needed.
constexpr std::array<const char*, 8> kAnimations{"Idle", "Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick"};
constexpr std::array<const char*, 10> kSounds{"se_button", "se_close", "se_next",   "se_ok",  "se_enter",
                                             "se_start",  "TalkPhoto", "water-drop1", "se_tap", "se_door"};
constexpr std::array<const char*, 5> kTracks{"bgm_02", "bgm_04", "bgm_05", "BGM00", "amb_rain"};

nlohmann::json Settings() {
    return {
        {"LocalDataManager", {{"Level_Arr", {1, 2, 3, 4, 6, 8}}, {"XP_Arr", {600, 600, 500, 600, 100}}, {"IsTest", false}}},
        {"StoryManager",
         {{"StoryFolder", "Main"},
          {"PictureList", "TextAsset/PictureTitle_Story"},
          {"AnimationList", "TextAsset/PictureTitle_Anim"},
          {"DiaryFile", "TextAsset/Diary"}}},
        {"SomeoneElse", {{"Anything", "goes"}}},
    };
}

}  // namespace

// The sounds named here have to be in kTracks and kSounds, and the background has to be a title in
// the picture list, here room.
nlohmann::json ContentPackFixture::StoryLine() {
    return {{"Chapter", "1"},   {"BGM", "bgm_04,amb_rain"}, {"SE", "se_door"}, {"picture", "n"},
            {"background", "room"}, {"action", 0},           {"name", "@"},     {"text", "@ and # play"},
            {"time", "n"},      {"year", "n"},               {"month", "4月"},  {"day", "2日"}};
}

ContentPackFixture::ContentPackFixture() {
    WriteJson("settings.json", Settings());

    nlohmann::json quiet = StoryLine();
    // The second line of each story takes the other accepted form, n or -1 in place of a value, so
    // a check meets both in each file.
    for (const char* key : {"SE", "background", "name", "text", "month", "day"}) quiet[key] = "n";
    quiet["BGM"] = "-1";
    for (int i = 0; i < 24; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "TextAsset/Story/Main/Story_%02d.json", i);
        WriteJson(name, {StoryLine(), quiet});
    }

    WriteJson("TextAsset/PictureTitle_Story.json", {{{"title", "room"}, {"info", "a room"}}});
    WritePng("Image/Picture/room.png", 720, 1280);

    nlohmann::json animations = nlohmann::json::array();
    nlohmann::json clips = nlohmann::json::object();
    nlohmann::json states = nlohmann::json::object();
    nlohmann::json transitions = nlohmann::json::array();
    for (const char* name : kAnimations) {
        states[name] = name;
        transitions.push_back({{"from", "any"}, {"to", name}, {"trigger", name}});
        animations.push_back({{"title", std::string("title of ") + name}, {"info", "info"}});
        WritePng(std::string("Image/Anim/") + name + ".png", 200, 200);
        clips[name] = {{"fps", 8}, {"loop", true}, {"frames", {"Image/Pet/frame"}}};
    }
    WriteJson("TextAsset/PictureTitle_Anim.json", animations);
    WriteJson("Animation/Rabbit.json", {{"clips", clips}, {"entry", "Idle"}, {"states", states}, {"transitions", transitions}});
    WritePng("Image/Pet/frame.png", 256, 320);
    WritePng("Image/UI/panel_small.png", 600, 400);

    nlohmann::json diary = nlohmann::json::array();
    for (int i = 0; i < 28; ++i) {
        diary.push_back({{"ID", i}, {"Status", 0}, {"Date", "4月2日"}, {"Info", "@ met #"}});
    }
    WriteJson("TextAsset/Diary.json", diary);

    for (const char* name : kSounds) Write(std::string("Audio/SE/") + name + ".ogg", "");
    for (const char* name : kTracks) Write(std::string("Audio/BGM/") + name + ".ogg", "");

    // Two clips of 6 s, starting at 0 and 6, follow each other without a gap and end at 12 s,
    // which the audio cases rely on.
    WriteJson("Timeline/End.json", {{"clips", {TimelineClip(0), TimelineClip(6)}}});
}

nlohmann::json ContentPackFixture::TimelineClip(double start) {
    return {{"start", start},           {"duration", 6},       {"FadeImg_Anim", "FadeImg_Anim"},
            {"Info_str", "謝謝^你"},    {"str_timer", 2},      {"str_speed", 0.1},
            {"str_Delay", 0.5},         {"str_color", {1, 1, 1, 1}}, {"Img_Arr", {"Image/Picture/room"}},
            {"Index", 0}};
}

void ContentPackFixture::Write(const std::string& file, const std::string& text) const {
    const auto path = folder_ / file;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the line-end bytes of the PNG signature unchanged. The stream is a
    // temporary, so the file is closed before the call returns.
    std::ofstream(path, std::ios::binary) << text;
}

void ContentPackFixture::WriteJson(const std::string& file, const nlohmann::json& value) const {
    Write(file, value.dump(2));
}

// Gives a copy: an edit reaches the pack only through WriteJson. A missing or malformed file makes
// parse throw.
nlohmann::json ContentPackFixture::ReadJson(const std::string& file) const {
    std::ifstream stream(folder_ / file);
    return nlohmann::json::parse(stream);
}

void ContentPackFixture::Remove(const std::string& file) const { std::filesystem::remove_all(folder_ / file); }

void ContentPackFixture::WritePng(const std::string& file, unsigned width, unsigned height) const {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes with the high byte first: 720 becomes 00 00 02 d0.
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    // These five bytes complete the 13 the chunk announces, after 4 for the width and 4 for the
    // height. No checksum or pixels follow.
    bytes += std::string("\x08\x06\0\0\0", 5);
    Write(file, bytes);
}

}  // namespace content_check::testing
