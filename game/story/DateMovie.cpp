#include "game/story/DateMovie.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPlayer.h"

namespace game {

namespace {

constexpr engine::Color kClearBlack{0, 0, 0, 0};

}  // namespace

// The years of the episodes before this one, for a first card that gives none.
void DateMovie::ReadEarlierYears() {
    earlierYearsRead_ = true;
    auto* stories = runtime().FindObjectOfType<StoryManager>();
    if (!stories) return;
    for (const ChapterStory& episode : stories->ChapterStory_List) {
        if (&episode == stories->Current_Story) break;
        for (const StoryData& line : episode.StoryData_List)
            if (line.year != kStoryNoChange && line.year != kStoryClear && !line.year.empty()) LastYear = line.year;
    }
}

void DateMovie::ShowDateMovie(const std::string& _year, const std::string& _month, const std::string& _day) {
    if (!earlierYearsRead_) ReadEarlierYears();
    SetPlayerActive(false);
    gameObject().SetActive(true);
    SetEnabled(false);
    Timer = 0;
    waiting_ = 0;
    ShowHint(false);
    if (!_year.empty()) LastYear = _year;
    const std::string& year = _year.empty() ? LastYear : _year;
    const std::string* values[] = {&year, &_month, &_day};
    if (txt_List.size() < 3)
        runtime().log().Error("DateMovie: the card needs three texts (year, month, day), it has " +
                              std::to_string(txt_List.size()));
    for (size_t i = 0; i < txt_List.size() && i < 3; ++i)
        if (txt_List[i]) txt_List[i]->text = *values[i];
    if (Year_Box) Year_Box->gameObject().SetActive(!year.empty());
    SetColors(engine::Color::White(), engine::Color::Black());
}

void DateMovie::Click() {
    ShowHint(false);
    SetEnabled(true);
}

void DateMovie::ShowHint(bool shown) {
    if (Continue_Hint) Continue_Hint->SetActive(shown);
}

void DateCardWait::Update() {
    if (!Card || Card->enabled()) return;
    Card->waiting_ += runtime().time().deltaTime();
    if (Card->waiting_ >= DateMovie::kHintDelay) Card->ShowHint(true);
}

void DateMovie::Update() {
    if (Timer >= 1) {
        Close();
        return;
    }
    Timer += runtime().time().deltaTime();
    SetColors(engine::Lerp(engine::Color::White(), engine::Color::Black(), Timer),
              engine::Lerp(engine::Color::Black(), kClearBlack, Timer));
}

void DateMovie::Close() {
    SetPlayerActive(true);
    gameObject().SetActive(false);
}

void DateMovie::SetColors(engine::Color picture, engine::Color text) {
    if (Img) Img->color = picture;
    if (Year_Box) Year_Box->color = picture;
    for (auto* txt : txt_List)
        if (txt) txt->color = text;
}

void DateMovie::SetPlayerActive(bool active) {
    if (Story_Player) Story_Player->gameObject().SetActive(active);
}

}  // namespace game
