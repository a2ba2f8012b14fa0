/*
 * Drives the pet as a small state machine: while IsWalk is set, Update only advances the walk;
 * otherwise Timer counts the rest, and then a walk, a stand or a chapter action is chosen. A
 * change of currentAnim has to be followed by ApplyPhotoButton, since the button's visibility and
 * the photo's key both come from that name. Once the pet is sick, Start disables the component and
 * the decisions stop.
 */
#include "game/pet/RabbitManager.h"

#include <cmath>
#include <utility>

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/LogItems.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/pet/AnimationNames.h"
#include "game/pet/FlashAnim.h"
#include "game/progress/LocalDataManager.h"
#include "game/play/PlayStats.h"

namespace game {

void RabbitManager::OnEnable() {
    Timer = 0;
    // Reads and clears the flag in one step: the walk is dropped, and the old value tells whether
    // the pet must be put back to Idle.
    const bool wasWalking = std::exchange(IsWalk, false);
    ResetAnim();
    // A walk cut short (a page opened over the pet) ends with the pet standing, not running on
    // the spot until the next decision.
    if (wasWalking && Anim) {
        // A value left over here would make the next walk begin part of the way along.
        MoveValue = 0;
        Anim->SetTrigger("Idle");
        currentAnim = "Idle";
    }
    ApplyPhotoButton();
}

bool RabbitManager::IsSick(const PlayerData& record) { return record.StoryIndex >= kSickFromStoryIndex; }

void RabbitManager::Start() {
    engine::Runtime& rt = runtime();
    SE = rt.FindObjectOfType<AudioControl>();
    LocalData_Manager = rt.FindObjectOfType<LocalDataManager>();
    if (LocalData_Manager && IsSick(LocalData_Manager->Player_Data)) {
        currentAnim = kSickAnimation;
        ApplyPhotoButton();
        if (Anim) {
            Anim->SetTrigger(kSickAnimation);
            // The body stays where it is on screen, no longer carried by this object.
            engine::Transform& body = Anim->transform();
            // The world position is read before the parent changes and written back afterwards.
            const engine::Vec2 where = body.position();
            body.SetParent(transform().parent());
            body.SetPosition(where);
        }
        SetEnabled(false);
    } else if (Anim) {
        // What a well pet does every few seconds, from their first frame.
        for (const char* state : {kWalkAnimation, kStandAnimation}) Anim->DecodeFirstFrameAhead(state);
    }
    // Starting at 0, 1 or 2 leaves 5, 4 or 3 moves before ActionNum exceeds 4 and an action is
    // due.
    ActionNum = rt.random().Range(0, 3);
}

void RabbitManager::Update() {
    if (IsWalk) return Move();
    Timer += runtime().time().deltaTime();
    if (Timer < kRestSeconds) return;
    engine::Random& random = runtime().random();
    if (ActionNum > 4) {
        const int chapter = LocalData_Manager ? LocalData_Manager->Player_Data.Chapter : 0;
        // The upper bound is exclusive: chapter 0 gives action 1, chapter 2 gives one of 1 to 3.
        PlayAction(random.Range(1, chapter + 2));
        ActionNum = random.Range(0, 3);
    } else {
        // r is 0 to 8, so the pet stands up for one value in nine and walks for the other eight.
        const int r = random.Range(0, 9);
        ++ActionNum;
        if (r > 7) stand();
        else Walk();
    }
    // Timer stands still during a walk, so the rest counts from the arrival.
    Timer = 0;
}

void RabbitManager::ResetAnim() {
    if (!Anim) return;
    for (const std::string& name : kAnimationNames)
        if (name != "sick") Anim->ResetTrigger(name);
}

void RabbitManager::Show(const std::string& trigger) {
    if (Anim) Anim->SetTrigger(trigger);
    currentAnim = trigger;
}

void RabbitManager::Walk() {
    TargetPos = RandomPos();
    IsWalk = true;
    ResetAnim();
    Show(kWalkAnimation);
    ApplyPhotoButton();
}

void RabbitManager::stand() {
    ResetAnim();
    Show(kStandAnimation);
    ApplyPhotoButton();
}

// Besides choosing the target, turns the pet toward it by mirroring its x scale.
engine::Vec2 RabbitManager::RandomPos() {
    engine::Random& random = runtime().random();
    const float x = random.Range(RangeX.first, RangeX.second);
    const float y = random.Range(RangeY.first, RangeY.second);
    // The body art faces +x.
    transform().localScale = {x > transform().position().x ? 1.0f : -1.0f, 1};
    return {x, y};
}

void RabbitManager::Move() {
    const engine::Vec2 position = transform().position();
    const engine::Vec2 offset = TargetPos - position;
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // A target on the spot is reached at once.
    MoveValue += distance > 0 ? Speed / distance : 1;
    // The interpolation starts from the present position, not the walk's origin, so the steps
    // grow: at distance 1 and Speed 0.001 the first call moves 0.001, the second about 0.002.
    transform().SetPosition(engine::Lerp(position, TargetPos, MoveValue));
    if (MoveValue < 1) return;
    MoveValue = 0;
    IsWalk = false;
    Show("Idle");
    ApplyPhotoButton();
}

void RabbitManager::PlayAction(int _index) {
    ResetAnim();
    Show("ch" + std::to_string(_index));
    runtime().log().Debug(log_items::kPetAnimation, currentAnim);
    ApplyPhotoButton();
    // An action may interrupt a walk; with IsWalk still set, Update would go on moving the pet
    // during it.
    IsWalk = false;
    Timer = 0;
    MoveValue = 0;
}

void RabbitManager::TakePhoto() {
    runtime().prefs().SetInt(currentAnim, 1);
    if (auto* stats = FindPlayStats(runtime())) stats->CountPhoto();
    if (Flash_Anim) Flash_Anim->SetFlish();
    if (SE) SE->PlayAudio(sounds::kPhoto);
    if (TakePhoto_Btn) TakePhoto_Btn->gameObject().SetActive(false);
}

void RabbitManager::ApplyPhotoButton() {
    if (TakePhoto_Btn) TakePhoto_Btn->gameObject().SetActive(runtime().prefs().GetInt(currentAnim) == 0);
}

}  // namespace game
