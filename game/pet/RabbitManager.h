// The pet's life: after every 3 s of rest it walks to a random spot of its range, stands up, or,
// after 3 to 5 such moves, performs one of the actions the chapter allows. From story index 22 on
// it is sick and still. The take-photo button shows while the animation now showing has no photo
// mark (the preference key of the animation's name); a photo stores the mark, flashes and sounds.
#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class Button;
}

namespace game {

class AudioControl;
class FlashAnim;
class LocalDataManager;
struct PlayerData;

class RabbitManager : public engine::Component {
public:
    static constexpr float kRestSeconds = 3.0f;
    static constexpr int kSickFromStoryIndex = 22;
    static constexpr const char* kSickAnimation = "sick";
    static constexpr const char* kWalkAnimation = "Run";
    static constexpr const char* kStandAnimation = "stand";
    // Whether the pet is sick at the record's point of the story.
    static bool IsSick(const PlayerData& record);

    engine::Animator* Anim = nullptr;
    // Target of the current walk, in world units.
    engine::Vec2 TargetPos;
    // Walk targets: x between RangeX's values, y between RangeY's (world units).
    std::pair<float, float> RangeX{-1, 1};
    std::pair<float, float> RangeY{-1, 1};
    engine::Button* TakePhoto_Btn = nullptr;
    FlashAnim* Flash_Anim = nullptr;
    std::string currentAnim = "Idle";
    AudioControl* SE = nullptr;

    void PlayAction(int _index);
    void TakePhoto();
    // Resets the triggers of every animation but "sick".
    void ResetAnim();
    void ActionOver() {}

    bool isWalking() const { return IsWalk; }
    int actionCount() const { return ActionNum; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Walk();
    void stand();
    void Move();
    engine::Vec2 RandomPos();
    // Shows the take-photo button while currentAnim has no photo mark.
    void ApplyPhotoButton();
    void Show(const std::string& trigger);

    LocalDataManager* LocalData_Manager = nullptr;
    bool IsWalk = false;
    int ActionNum = 0;
    float Speed = 0.001f;
    float Timer = 0;
    float MoveValue = 0;
};

}  // namespace game
