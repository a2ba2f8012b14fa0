#include "game/story/DateMovie.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/story/StoryPlayer.h"

namespace game {

namespace {

constexpr engine::Color kClearBlack{0, 0, 0, 0};

}  // namespace

void DateMovie::ShowDateMovie(const std::string& _year, const std::string& _month, const std::string& _day) {
    SetPlayerActive(false);
    gameObject().SetActive(true);
    SetEnabled(false);
    Timer = 0;
    const std::string* values[] = {&_year, &_month, &_day};
    if (txt_List.size() < 3)
        runtime().log().Error("DateMovie: the card needs three texts (year, month, day), it has " +
                              std::to_string(txt_List.size()));
    for (size_t i = 0; i < txt_List.size() && i < 3; ++i)
        if (txt_List[i]) txt_List[i]->text = *values[i];
    SetColors(engine::Color::White(), engine::Color::Black());
}

void DateMovie::Click() { SetEnabled(true); }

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
    for (auto* txt : txt_List)
        if (txt) txt->color = text;
}

void DateMovie::SetPlayerActive(bool active) {
    if (Story_Player) Story_Player->gameObject().SetActive(active);
}

}  // namespace game
