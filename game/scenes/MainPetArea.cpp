// The pet in the main scene's RabbitArea (canvas units, origin at the area's centre, y up):
//   Rabbit          walks inside RangeX x RangeY (world units: the lower part of the area)
//     Anim          the animated body, 256 x 320 (the frames' own size)
//   TakePhoto_Btn   (290, 200)  shown while the animation now showing has no photo
//   ActionBtn_1..4  down the left edge from (-300, 230), 130 apart, captioned below; the chapter
//                   decides how many show
// The flash covers the whole screen above the play area.
#include "engine/anim/Animator.h"
#include "engine/CanvasSize.h"
#include "game/pet/ActionMenu.h"
#include "game/pet/FlashAnim.h"
#include "game/pet/RabbitAnim.h"
#include "game/pet/RabbitManager.h"
#include "game/progress/LocalDataManager.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr const char* kRabbitAnimation = "Animation/Rabbit";
constexpr Vec2 kBodySize{256, 320};
constexpr Vec2 kStartPosition{0, -60};
// The pet walks right of the action buttons' column (x -348..-252 on the canvas), its body clear
// of them and of the screen's right edge.
constexpr std::pair<float, float> kRangeX{-1.0f, 1.9f};
constexpr std::pair<float, float> kRangeY{-2.1f, -1.0f};
constexpr const char* kActionLabels[] = {"動作一", "動作二", "動作三", "動作四"};
constexpr int kActionCount = 4;
constexpr Vec2 kActionButtonSize{96, 96};
constexpr Vec2 kActionIconSize{60, 60};
constexpr Vec2 kPhotoButtonSize{110, 110};

constexpr const char* kPhotoPicture = "Image/UI/btn_photo";
constexpr const char* kActionPicture = "Image/UI/btn_action";
constexpr const char* kFlashPicture = "Image/UI/flash";

// Action `number`'s picture on its button: the album's thumbnail of the action.
std::string ActionIconPicture(int number) { return "Image/Anim/ch" + std::to_string(number); }

engine::Animator& AddRabbitAnimator(engine::Runtime& runtime, engine::GameObject& body) {
    body.AddComponent<engine::Image>().raycastTarget = false;
    auto& animator = body.AddComponent<engine::Animator>();
    animator.controller = engine::LoadAnimatorController(runtime.resources(), kRabbitAnimation, runtime.log());
    return animator;
}

FlashAnim& BuildFlash(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& object = ui::CreateUiObject(runtime, "Flash_Anim", canvas, {0, 0}, engine::kCanvasSize);
    auto& image = ui::AddSkinnedImage(object, kFlashPicture, engine::Color::White());
    image.color = {1, 1, 1, 0};
    image.raycastTarget = false;
    auto& flash = object.AddComponent<FlashAnim>();
    flash.Img = &image;
    flash.SetEnabled(false);
    return flash;
}

void BuildActionMenu(engine::Runtime& runtime, engine::GameObject& area, RabbitManager& rabbit) {
    auto& menu = ui::CreateUiObject(runtime, "ActionMenu", area, {-300, 0}, {110, 480}).AddComponent<ActionMenu>();
    const ui::ButtonStyle style{kActionPicture, ui::kRose, {}};
    for (int i = 0; i < kActionCount; ++i) {
        auto& button = ui::CreateButton(runtime, "ActionBtn_" + std::to_string(i + 1), menu.gameObject(),
                                        {0, 230 - 130.0f * static_cast<float>(i)}, kActionButtonSize, style, "");
        auto& icon = ui::CreateUiObject(runtime, button.gameObject().name + "_Icon", button.gameObject(), {0, 0}, kActionIconSize);
        auto& picture = ui::AddSkinnedImage(icon, ActionIconPicture(i + 1), ui::kPaper);
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        ui::CreateText(runtime, button.gameObject().name + "_Caption", button.gameObject(), {0, -62}, {120, 28},
                       {22, ui::kInk}, kActionLabels[i]);
        button.onClick.AddSceneListener([&rabbit, i] { rabbit.PlayAction(i + 1); });
        menu.Btn_List.push_back(&button);
    }
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> PetAreaPictures(engine::Runtime& runtime) {
    std::vector<PictureAt> buttons{{kPhotoPicture, kPhotoButtonSize}, {kActionPicture, kActionButtonSize}};
    for (int number = 1; number <= kActionCount; ++number) buttons.push_back({ActionIconPicture(number), kActionIconSize});
    std::vector<engine::Runtime::ScenePicture> pictures = LoadScenePictures(runtime, buttons);

    const auto controller = engine::LoadAnimatorController(runtime.resources(), kRabbitAnimation, runtime.log());
    const engine::AnimationClip* entry = controller ? controller->ClipOf(controller->entry) : nullptr;
    if (!entry) return pictures;
    // The first frame shows the entry clip's first picture, also when a sick pet's clip follows.
    const auto* data = runtime.FindObjectOfType<LocalDataManager>();
    const engine::AnimationClip* clip = entry;
    if (data && RabbitManager::IsSick(data->Player_Data)) {
        if (!entry->frames.empty() && entry->frames.front()) pictures.push_back({entry->frames.front(), kBodySize});
        clip = controller->ClipOf(RabbitManager::kSickAnimation);
    }
    if (clip)
        for (const engine::SpritePtr& frame : clip->frames)
            if (frame) pictures.push_back({frame, kBodySize});
    return pictures;
}

RabbitManager& BuildPetArea(engine::Runtime& runtime, engine::GameObject& canvas, engine::GameObject& rabbitArea) {
    auto& rabbitObject = ui::CreateUiObject(runtime, "Rabbit", rabbitArea, kStartPosition, {0, 0});
    auto& body = ui::CreateUiObject(runtime, "Anim", rabbitObject, {0, 0}, kBodySize);
    auto& rabbit = rabbitObject.AddComponent<RabbitManager>();
    rabbit.Anim = &AddRabbitAnimator(runtime, body);
    rabbit.RangeX = kRangeX;
    rabbit.RangeY = kRangeY;
    auto& relay = body.AddComponent<RabbitAnim>();
    relay.Rabbit_Manager = &rabbit;
    rabbit.Anim->onClipEnd = [&relay](const std::string&) { relay.ActionOver(); };

    const ui::ButtonStyle photo{kPhotoPicture, ui::kRose, {}};
    rabbit.TakePhoto_Btn = &ui::CreateButton(runtime, "TakePhoto_Btn", rabbitArea, {290, 200}, kPhotoButtonSize, photo, "");
    rabbit.TakePhoto_Btn->onClick.AddSceneListener([&rabbit] { rabbit.TakePhoto(); });
    BuildActionMenu(runtime, rabbitArea, rabbit);
    rabbit.Flash_Anim = &BuildFlash(runtime, canvas);
    return rabbit;
}

}  // namespace game
