// The dialogue box: the background picture behind it (fading in whenever it changes), the
// speaker's name, the text typed so far and the date caption. The story player fills it.
#pragma once

#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Dialog : public engine::Component {
public:
    engine::Image* View = nullptr;
    engine::Text* Name_Txt = nullptr;
    engine::Text* Dialog_Txt = nullptr;
    engine::Text* Date_Text = nullptr;

    // A new picture (or none) that fades in from transparent over 0.8 s.
    void SetView(engine::SpritePtr _img);
    void SetName(const std::string& _name);
    void SetDialog(const std::string& _dialog);
    // The whole line about to be typed: it is laid out now, so each typed character appears where
    // the finished line has it.
    void SetDialogLine(const std::string& _line);
    void SetDate(const std::string& _date);

protected:
    void Start() override;
    void Update() override;

private:
    float timer = 0;  // fade progress of View
    float speed = 0;  // fade rate per second
};

}  // namespace game
