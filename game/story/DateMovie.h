// The date card: year, month and day over a picture. It pauses the story player (by making the
// player's object inactive) until it is tapped, then darkens for 1 s and hands back.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DateCardWait;
class StoryPlayer;

class DateMovie : public engine::Component {
public:
    StoryPlayer* Story_Player = nullptr;
    engine::Image* Img = nullptr;
    // The year's field, shown only while the card has a year to show.
    engine::Image* Year_Box = nullptr;
    // Year, month and day, in that order.
    std::vector<engine::Text*> txt_List;
    float Timer = 0;
    // The year a card without one shows: the last one given in this episode or an earlier one;
    // with none, the card shows no year field at all.
    std::string LastYear;
    // "點一下繼續", shown once the card has waited kHintDelay seconds for its tap.
    engine::GameObject* Continue_Hint = nullptr;
    static constexpr float kHintDelay = 2;

    void ShowDateMovie(const std::string& _year, const std::string& _month, const std::string& _day);
    // Starts the fade; bound to the card's tap control.
    void Click();
    // Hides the card and resumes the story player.
    void Close();

protected:
    void Update() override;

private:
    void SetColors(engine::Color picture, engine::Color text);
    void SetPlayerActive(bool active);
    void ShowHint(bool shown);
    void ReadEarlierYears();

    friend class DateCardWait;
    float waiting_ = 0;
    bool earlierYearsRead_ = false;
};

// The continue hint's clock: it runs while the card waits for its tap (the card's own component
// is disabled then, so it cannot count).
class DateCardWait : public engine::Component {
public:
    DateMovie* Card = nullptr;

protected:
    void Update() override;
};

}  // namespace game
