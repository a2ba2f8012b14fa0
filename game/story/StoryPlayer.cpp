/*
 * Steps through a list of story lines, with Index as the current line and Str_Index as how much of
 * its text is typed. Start finds the scene's parts, picks the lines and applies the first; Update
 * then types, while Skip completes the text or moves on through StoryJumpTo and GetNextStory. A
 * background, speaker or text equal to kStoryNoChange leaves the shown one in place. Running past
 * the end leads to EndEpisode, which records the results and disables the player, so that later
 * taps are ignored.
 */
#include "game/story/StoryPlayer.h"

#include "engine/Runtime.h"
#include "game/LogItems.h"
#include "game/SceneNames.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/audio/SoundNames.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/StoreKeys.h"
#include "game/story/Backlog.h"
#include "game/story/DateMovie.h"
#include "game/story/Dialog.h"
#include "game/story/ReadMarks.h"
#include "game/story/ReadingControls.h"
#include "game/story/ReadingSettings.h"
#include "game/story/StoryLineFormat.h"
#include "game/story/StoryManager.h"
#include "game/story/TestStory.h"
#include "game/story/Utf16Prefix.h"

namespace game {

namespace {

constexpr const char* kBlankName = " ";

std::string OrNothing(const std::string& value) { return value == kStoryNoChange ? std::string() : value; }

}  // namespace

void StoryPlayer::Start() {
    if (auto* ads = AdManager::instance(runtime())) ads->HideBanner();
    if (Pic_Json) PicData_List = ReadPictureTitles(*Pic_Json, runtime().log());

    m_Dialog = runtime().FindObjectOfType<Dialog>();
    Story_Manager = runtime().FindObjectOfType<StoryManager>();
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    BGM_Control = runtime().FindObjectOfType<BGMControl>();
    Audio_Control = runtime().FindObjectOfType<AudioControl>();
    TakeLines();
    // This check must come before anything is applied: the code below uses the dialog, date card,
    // marker and lines without testing them. Disabling the player also makes Skip, StoryJumpTo and
    // ExitReplay return at once.
    if (const char* missing = MissingScenePart()) {
        runtime().log().Error(std::string("StoryPlayer: the scene has no ") + missing + "; the story cannot play");
        SetEnabled(false);
        return;
    }

    if (ReplayExit) ReplayExit->SetActive(IsReplay());
    readLines_ = episode_ >= 0 ? ReadLines(runtime().prefs(), episode_) : 0;

    Index = 0;
    speed = TypingInterval(ReadStep(runtime().prefs(), runtime().log(), kTextSpeedOption));
    Target_Str.clear();
    // A single 0 entry means a target length of 0, so an empty text counts as complete.
    targetUnits_ = {0};
    m_Dialog->SetName(kBlankName);
    Currnet_Str.clear();
    m_Dialog->SetDialog("");
    Str_Index = 0;
    GetNextStory();
}

void StoryPlayer::TakeLines() {
    if (IsTest) {
        Test_Story = runtime().FindObjectOfType<TestStory>();
        if (Test_Story) TempStory_Data = &Test_Story->StoryData_List;
        return;
    }
    if (!Story_Manager) return;
    const ChapterStory* episode = Story_Manager->Current_Story;
    // A pending replay takes precedence over the current episode. Its return scene is also what
    // makes IsReplay true from here on.
    if (auto replay = Story_Manager->TakeReplay()) {
        episode = replay->episode;
        returnScene_ = replay->returnScene;
    }
    TempStory_Data = &episode->StoryData_List;
    episode_ = episode->StoryIndex;
}

int32_t StoryPlayer::LineCount() const {
    return TempStory_Data ? static_cast<int32_t>(TempStory_Data->size()) : 0;
}

void StoryPlayer::Update() {
    if (Back_Log && Back_Log->IsOpen()) return;  // the story waits while the player reads back
    timer += runtime().time().deltaTime();
    // At most one unit is typed per frame, and the time left over is dropped. With speed 0.05 and
    // frames of 0.02 s, a unit appears on every third frame, at 0.06 s.
    if (timer >= speed) {
        if (Str_Index < TargetLength()) {
            // Two neighbouring entries bound the bytes this unit adds. For a one-byte letter
            // followed by a four-byte character the entries are 0, 1, 1, 5: the second unit adds
            // nothing and the third adds all four bytes.
            const size_t from = targetUnits_[static_cast<size_t>(Str_Index)];
            const size_t to = targetUnits_[static_cast<size_t>(Str_Index) + 1];
            Currnet_Str.append(Target_Str, from, to - from);
            m_Dialog->SetDialog(Currnet_Str);
            timer = 0;
            ++Str_Index;
        } else {
            NextPoint->SetActive(true);
        }
    }
    // The space key is a tap: it first stops skipping.
    if (runtime().input().GetKey(engine::Key::Space) && !(Reading_Controls && Reading_Controls->StopSkipping()))
        Skip();
}

void StoryPlayer::Skip() {
    // Once the episode has ended its look-over is done and the main scene is on its way.
    if (!enabled()) return;
    if (Str_Index < TargetLength()) {
        m_Dialog->SetDialog(Target_Str);
        Str_Index = TargetLength();
        NextPoint->SetActive(true);
    } else {
        if (Index + 1 < LineCount()) MarkRead(Index + 1);  // the last line is marked with the episode's end
        ++Index;
        StoryJumpTo(Index);
    }
}

void StoryPlayer::MarkRead(int32_t lines) {
    // The mark only rises: with 6 lines already read, passing the third again writes nothing. Test
    // mode has episode -1 and stops here too.
    if (episode_ < 0 || lines <= readLines_) return;
    readLines_ = lines;
    MarkLinesRead(runtime().prefs(), episode_, lines);
}

void StoryPlayer::ExitReplay() {
    // Only the lines already passed stay marked; the one on screen is not counted.
    if (!enabled() || !IsReplay()) return;
    if (auto* ads = AdManager::instance(runtime())) ads->ShowBanner();
    ReturnFromReplay();
}

void StoryPlayer::ReturnFromReplay() {
    runtime().LoadScene(returnScene_);
    SetEnabled(false);
}

void StoryPlayer::StoryJumpTo(int _index) {
    if (!enabled()) return;
    if (Audio_Control) Audio_Control->PlayAudio(sounds::kNext, 0.5f);
    NextPoint->SetActive(false);
    // The reset has to come before GetNextStory, because ApplyText may set Str_Index to the full
    // length for kept or instant text.
    Str_Index = 0;
    Index = _index;
    GetNextStory();
}

void StoryPlayer::GetNextStory() {
    // An episode without lines ends right here, on the call from Start.
    if (Index < 0 || static_cast<size_t>(Index) >= TempStory_Data->size()) {
        EndEpisode();
        return;
    }
    const StoryData& line = (*TempStory_Data)[static_cast<size_t>(Index)];
    ApplyMusic(line.BGM);
    if (line.SE != kStoryNoChange && Audio_Control) Audio_Control->PlayAudio(line.SE);
    ApplyDateCard(line);
    if (line.time != kStoryNoChange) m_Dialog->SetDate(line.time);
    if (line.background != kStoryNoChange) ApplyBackground(line.background);
    ApplySpeaker(line.name);
    ApplyText(line.text);
    // This runs after the speaker and text are applied: the name is read back from the dialog, so
    // a line that keeps the speaker is logged under the name still showing, and the text already
    // has its names filled in.
    if (Back_Log && line.text != kStoryNoChange) Back_Log->Add(m_Dialog->Name_Txt ? m_Dialog->Name_Txt->text : "", Target_Str);
    DecodeComingPictures(line);
}

void StoryPlayer::ApplyMusic(const std::string& bgm) {
    if (!BGM_Control) return;
    const MusicRequest music = ReadMusicField(bgm);
    switch (music.kind) {
    case MusicRequest::Kind::Keep: break;
    case MusicRequest::Kind::Silence: BGM_Control->SetBGM(""); break;
    case MusicRequest::Kind::Main: BGM_Control->SetBGM(music.main); break;
    case MusicRequest::Kind::MainAndSecond: BGM_Control->SetBGM(music.main, music.second); break;
    }
}

void StoryPlayer::ApplyDateCard(const StoryData& line) {
    // The card is hidden again by the first line without a day, so it lasts for one line unless
    // the next one has a day too.
    if (line.day == kStoryNoChange) Date_Movie->gameObject().SetActive(false);
    else Date_Movie->ShowDateMovie(OrNothing(line.year), OrNothing(line.month), line.day);
}

void StoryPlayer::ApplyBackground(const std::string& background) {
    // A background shown twice is listed twice; that is harmless, as EndEpisode then just unlocks
    // the same key again.
    TempIndex_List.push_back(FindPictureIndex(PicData_List, background));
    m_Dialog->SetView(Story_Manager ? Story_Manager->GetStoryBackground(background) : nullptr);
}

void StoryPlayer::DecodeComingPictures(const StoryData& line) {
    if (Index + 1 == LineCount()) runtime().DecodeSceneAhead(IsReplay() ? returnScene_ : kMainScene);
    if (!Story_Manager) return;
    auto& resources = runtime().resources();
    if (line.day != kStoryNoChange && line.background != kStoryNoChange)
        resources.DecodeAhead(Story_Manager->GetStoryBackground(line.background));
    for (size_t next = static_cast<size_t>(Index) + 1; next < TempStory_Data->size(); ++next) {
        const std::string& background = (*TempStory_Data)[next].background;
        if (background == kStoryNoChange) continue;
        resources.DecodeAhead(Story_Manager->GetStoryBackground(background));
        return;
    }
}

void StoryPlayer::ApplySpeaker(const std::string& name) {
    if (name == kStoryNoChange) return;
    if (name == kStoryClear) {
        m_Dialog->SetName(kBlankName);
        return;
    }
    m_Dialog->SetName(SpeakerLabel(name, [this](const std::string& text) { return WithNames(text); }));
}

void StoryPlayer::ApplyText(const std::string& text) {
    if (text == kStoryNoChange) {
        // The previous text stays on screen, complete.
        Str_Index = TargetLength();
        return;
    }
    Currnet_Str.clear();
    Target_Str = WithNames(text);
    // These entries are byte offsets into Target_Str, so the two must change together; stale
    // offsets would cut the new text in the wrong places.
    targetUnits_ = Utf16PrefixBytes(Target_Str);
    m_Dialog->SetDialogLine(Target_Str);
    if (speed <= 0) {  // instant text: the whole line at once
        m_Dialog->SetDialog(Target_Str);
        Str_Index = TargetLength();
    }
}

std::string StoryPlayer::WithNames(const std::string& text) const {
    const PlayerData* record = LocalData_Manager ? &LocalData_Manager->Player_Data : nullptr;
    const std::string player = record ? DisplayedName(record->PlayerName) : "";
    const std::string pet = record ? DisplayedName(record->PetName) : "";
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is sound for UTF-8, since every byte of a multi-byte character is 0x80 or
    // above and cannot equal "@" or "#". Without a player record both marks are simply removed.
    for (char c : text) {
        if (c == '@') out += player;
        else if (c == '#') out += pet;
        else out += c;
    }
    return out;
}

void StoryPlayer::EndEpisode() {
    runtime().log().Debug(log_items::kStoryEnded);
    if (auto* ads = AdManager::instance(runtime())) ads->ShowBanner();
    // A replay has to leave before the writes below, or it would set the look-over and unlock
    // pictures again.
    if (IsReplay()) {  // a replay records nothing but its read marks
        MarkRead(LineCount());
        ReturnFromReplay();
        return;
    }
    // The record's step, the diary pages, the pictures and the read mark: all of them through a
    // crash, or none, and written again with the next save when their batch fails.
    auto* data = runtime().FindObjectOfType<LocalDataManager>();
    // Kept as one callable so that the same writes run in either kind of batch, with or without a
    // data manager.
    const auto writes = [&] {
        if (Story_Manager) Story_Manager->SetLookOver();
        for (int32_t picture : TempIndex_List) {
            const std::string key = store_keys::PictureStatusKey(picture);
            if (data) data->Unlock(key);
            else runtime().prefs().SetInt(key, 1);
        }
        MarkRead(LineCount());
    };
    if (data) {
        data->SaveTogether(writes);
    } else {
        // The named object spans the call to writes(), so every write falls inside its lifetime.
        const engine::PrefsBatch batch(runtime().prefs());
        writes();
    }
    SetEnabled(false);
}

const char* StoryPlayer::MissingScenePart() const {
    // The first part found missing is the one reported, so a scene lacking several names them one
    // run at a time.
    if (!m_Dialog) return "Dialog";
    if (!Date_Movie) return "DateMovie";
    if (!NextPoint) return "next marker";
    if (!TempStory_Data) return IsTest ? "TestStory" : "StoryManager";
    return nullptr;
}

}  // namespace game
