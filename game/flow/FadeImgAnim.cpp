/*
 * Animates a picture change and a typed caption side by side. FadeImage and FadeStr set up a new
 * run, and Update advances both with the same frame delta. The caption goes through delay, typing,
 * hold and fade in that order, and each stage returns early until it is finished.
 */
#include "game/flow/FadeImgAnim.h"

#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {

namespace {

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
constexpr engine::Color kClearWhite{1, 1, 1, 0};

}  // namespace

void FadeImgAnim::FadeImage(engine::SpritePtr _img) {
    if (Img_A) {
        // The old picture moves to the upper layer at full opacity before the new one goes
        // underneath, so the screen does not jump. In the reverse order the old picture would be
        // lost.
        Img_A->sprite = Img_B ? Img_B->sprite : nullptr;
        Img_A->color = kOpaqueWhite;
    }
    if (Img_B) Img_B->sprite = std::move(_img);
    timer = 0;
}

void FadeImgAnim::DecodeAhead(const engine::SpritePtr& _img) { runtime().resources().DecodeAhead(_img); }

void FadeImgAnim::FadeStr(const std::string& _target, float _liveTime, engine::Color _strcolor, float _strspeed,
                          float _delay) {
    str_liveTime = _liveTime;
    str_liveTimer = 0;
    Target_Str = _target;
    // Typing works on decoded characters, so one that takes three bytes in UTF-8 still appears
    // whole, in a single step.
    targetChars_ = engine::DecodeUtf8(Target_Str);
    Current_Str.clear();
    ShowCaption();
    // The alpha passed in is ignored: the caption starts opaque, whatever an earlier fade left
    // behind.
    if (Txt) Txt->color = {_strcolor.r, _strcolor.g, _strcolor.b, 1};
    str_Index = 0;
    ColorTimer = 0;
    str_Speed = _strspeed;
    Delay = _delay;
    Delay_Timer = 0;
}

void FadeImgAnim::Update() {
    const float delta = runtime().time().deltaTime();
    StepPicture(delta);
    StepCaption(delta);
}

void FadeImgAnim::StepPicture(float delta) {
    if (!Img_A) return;
    if (timer < 1) {
        timer += delta * speed;
        Img_A->color = engine::Lerp(kOpaqueWhite, kClearWhite, timer);
    } else {
        Img_A->color = kClearWhite;
    }
}

void FadeImgAnim::StepCaption(float delta) {
    if (Delay_Timer < Delay) {
        Delay_Timer += delta;
        return;
    }
    if (targetChars_.empty()) return;
    if (str_Index < static_cast<int>(targetChars_.size())) {
        str_timer += delta;
        if (str_timer >= str_Speed) {
            const char32_t next = targetChars_[static_cast<size_t>(str_Index)];
            engine::AppendUtf8(Current_Str, next == U'^' ? U'\n' : next);
            ShowCaption();
            // Time beyond str_Speed is dropped rather than carried over: with 0.1 s frames and a
            // speed of 0.25, a character appears every 0.3 s.
            str_timer = 0;
            str_Index += 1;
        }
        return;
    }
    if (str_liveTimer < str_liveTime) {
        str_liveTimer += delta;
        return;
    }
    ColorTimer += delta;
    if (Txt) {
        const engine::Color shown = Txt->color;
        // Both ends use fixed alphas of 1 and 0, not the alpha now shown, so the fade stays
        // linear: at ColorTimer 0.5 the alpha is 0.5.
        Txt->color = engine::Lerp(engine::Color{shown.r, shown.g, shown.b, 1}, engine::Color{shown.r, shown.g, shown.b, 0},
                                  ColorTimer);
    }
}

void FadeImgAnim::ShowCaption() {
    if (Txt) Txt->text = Current_Str;
}

}  // namespace game
