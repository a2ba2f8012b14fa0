#include "game/story/Dialog.h"

#include "engine/Runtime.h"

namespace game {

namespace {

constexpr float kFadeRate = 1.25f;
constexpr engine::Color kTransparent{1, 1, 1, 0};

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void Dialog::Start() { speed = kFadeRate; }

void Dialog::Update() {
    if (!View) return;
    if (timer >= 1) {
        View->color = engine::Color::White();
        return;
    }
    timer += runtime().time().deltaTime() * speed;
    View->color = engine::Lerp(kTransparent, engine::Color::White(), timer);
}

void Dialog::SetView(engine::SpritePtr _img) {
    timer = 0;
    if (!View) return;
    View->sprite = std::move(_img);
    View->color = kTransparent;
}

void Dialog::SetName(const std::string& _name) { SetText(Name_Txt, _name); }
void Dialog::SetDialog(const std::string& _dialog) { SetText(Dialog_Txt, _dialog); }
void Dialog::SetDialogLine(const std::string& _line) {
    if (Dialog_Txt) Dialog_Txt->fullText = _line;
}
void Dialog::SetDate(const std::string& _date) { SetText(Date_Text, _date); }

}  // namespace game
