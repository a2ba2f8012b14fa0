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

void Dialog::SetView(engine::SpritePtr _Img) {
    timer = 0;
    if (!View) return;
    View->sprite = std::move(_Img);
    View->color = kTransparent;
}

void Dialog::SetName(const std::string& _Name) { SetText(Name_Txt, _Name); }
void Dialog::SetDialog(const std::string& _Dialog) { SetText(Dialog_Txt, _Dialog); }
void Dialog::SetDialogLine(const std::string& _Line) {
    if (Dialog_Txt) Dialog_Txt->fullText = _Line;
}
void Dialog::SetDate(const std::string& _Date) { SetText(Date_Text, _Date); }

}  // namespace game
