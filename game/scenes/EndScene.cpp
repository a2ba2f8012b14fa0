/*
 * Builds the ending: two stacked picture layers, a caption over a dark band, a skip button, a
 * black overlay, and a timeline read from a JSON file. Each readable clip in the file becomes a
 * MovieTest behaviour on the director, and sounds are added after them through one shared audio
 * source. The director's end and the skip button both lead to EndSceneManager::Skip, so there is
 * one way out. Faults in the file are logged and the build goes on with what is left.
 * EndScenePictures reads the same file separately to load the pictures the scene needs first.
 */
#include "game/scenes/EndScene.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/CanvasSize.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/timeline/AudioPlayable.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "game/LogItems.h"
#include "game/flow/EndFade.h"
#include "game/flow/EndLayout.h"
#include "game/flow/EndSceneManager.h"
#include "game/flow/FadeImgAnim.h"
#include "game/flow/MovieClip.h"
#include "game/flow/MovieTest.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

// Pictures of 720 x 1280 pixels at 100 pixels per unit fill a view of half-height 6.4.
constexpr float kOrthographicSize = 6.4f;
constexpr const ui::TextBox& kCaption = end_layout::kCaption;
// Drawing order from back to front: Img_B at 0, Img_A at 1, the band at 2, the caption at 3, and
// the canvas with the button and overlay at 10.
constexpr int kUpperLayer = 1;
constexpr int kBandOrder = 2;
constexpr int kCaptionOrder = 3;
// A soft dark band under the caption keeps it readable on the light pictures.
constexpr Vec2 kBandSize{engine::kCanvasWidth, kCaption.size.y};
constexpr engine::Color kBandColor{0.08f, 0.06f, 0.10f, 0.45f};
constexpr int kUiOrder = 10;
constexpr const char* kSkipPicture = "Image/UI/btn_small";
constexpr Vec2 kSkipSize{200, 88};

// Shows the band under the caption only while there is a caption, fading with it.
class CaptionBand : public engine::Component {
public:
    // Both pointers are set by BuildEndScene once the component has been added; until then Update
    // does nothing.
    engine::TextMesh* caption = nullptr;
    engine::Image* band = nullptr;

protected:
    void Update() override {
        // Computed from the constant each frame, not from the band's current alpha, so the fade
        // does not compound. A caption at alpha 0.5 gives 0.45 * 0.5 = 0.225.
        if (caption && band) band->color.a = caption->text.empty() ? 0 : kBandColor.a * caption->color.a;
    }
};

engine::SpriteRenderer& BuildLayer(engine::Runtime& runtime, const char* name, int order) {
    auto& layer = runtime.CreateObject(name).AddComponent<engine::SpriteRenderer>();
    layer.sortingOrder = order;
    return layer;
}

// Copies the fields read from the file into a behaviour and loads its pictures by path.
std::unique_ptr<MovieTest> MakeClipBehaviour(engine::Runtime& runtime, const MovieClipFields& fields) {
    auto clip = std::make_unique<MovieTest>();
    clip->FadeImg_Anim = fields.FadeImg_Anim;
    clip->Info_str = fields.Info_str;
    clip->str_timer = fields.str_timer;
    clip->str_speed = fields.str_speed;
    clip->str_Delay = fields.str_Delay;
    const auto& c = fields.str_color;
    // Fewer than three numbers leave the behaviour's own default colour; three give full opacity,
    // and a fourth sets the alpha.
    if (c.size() >= 3) clip->str_color = {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1};
    for (const auto& path : fields.Img_Arr) {
        auto sprite = runtime.resources().LoadSprite(path);
        if (!sprite) runtime.log().Error(log_items::kPictureNotFound, path);
        // A picture that was not found is still added as null, so the later ones keep their
        // positions and Index still points at the intended one.
        clip->Img_Arr.push_back(std::move(sprite));
    }
    clip->Index = fields.Index;
    return clip;
}

// The audio track's clips, played through the timeline's own output; a missing sound is logged
// and its clip stays silent.
void AddAudioClips(engine::Runtime& runtime, const engine::TimelineAsset& asset, engine::AudioSource& output,
                   engine::PlayableDirector& director) {
    // The output is shared by all the clips, while each carries its own volume and fades. A clip
    // without a sound is still added and keeps its place and length on the timeline.
    for (const auto& definition : asset.audio) {
        auto sound = runtime.resources().LoadClip(definition.clip);
        if (!sound) runtime.log().Error(log_items::kMusicNotFound, definition.clip);
        director.clips.push_back({definition.start, definition.duration,
                                  std::make_unique<engine::AudioPlayable>(output, std::move(sound), definition.volume,
                                                                          definition.duration, definition.fadeIn,
                                                                          definition.fadeOut)});
    }
}

// Resources are looked up without the extension; this longer name is for the log.
const std::string kEndTimelineFile = std::string(kEndTimelinePath) + ".json";

// The ending's timeline; none when its file cannot be read, logged when `log` is given.
std::optional<engine::TimelineAsset> ReadEndTimeline(engine::Runtime& runtime, engine::Log* log) {
    auto text = runtime.resources().LoadText(kEndTimelinePath);
    if (!text) {
        if (log) log->Error(kEndTimelineFile + ": the ending's timeline not found");
        return std::nullopt;
    }
    engine::TimelineAsset asset;
    std::string error;
    // The error text says what is wrong in the file; a partly filled asset is not passed on.
    if (!engine::ReadTimeline(text->text, asset, error)) {
        if (log) log->Error(kEndTimelineFile + ": " + error);
        return std::nullopt;
    }
    return asset;
}

// The clips of the ending's timeline; a file that cannot be read is logged and gives none, so
// the ending waits for its skip control.
void LoadTimeline(engine::Runtime& runtime, engine::PlayableDirector& director, engine::AudioSource& music) {
    const std::optional<engine::TimelineAsset> asset = ReadEndTimeline(runtime, &runtime.log());
    if (!asset) return;
    for (size_t index = 0; index < asset->clips.size(); ++index) {
        const auto& definition = asset->clips[index];
        MovieClipFields fields;
        std::string error;
        if (!ReadMovieClip(definition, fields, error)) {
            runtime.log().Error(kEndTimelineFile + ": clip " + std::to_string(index) + ": " + error);
            // One bad clip is skipped and the rest still play. The index in the log counts from 0
            // in file order.
            continue;
        }
        director.clips.push_back({definition.start, definition.duration, MakeClipBehaviour(runtime, fields)});
    }
    // Each clip's picture is decoded ahead while the clip before it shows; the first one at once.
    std::vector<MovieTest*> movies;
    // These pointers lead to behaviours held by unique_ptr, so they stay valid when the audio
    // clips added later make the vector move its elements.
    for (auto& clip : director.clips)
        if (auto* movie = dynamic_cast<MovieTest*>(clip.behaviour.get())) movies.push_back(movie);
    // An Index outside the list gives null instead of reading past its end.
    auto pictureOf = [](const MovieTest& movie) -> engine::SpritePtr {
        if (movie.Index < 0 || static_cast<size_t>(movie.Index) >= movie.Img_Arr.size()) return nullptr;
        return movie.Img_Arr[static_cast<size_t>(movie.Index)];
    };
    // Written as index + 1 < size because size() - 1 would wrap round to a huge number for an
    // empty list. With three clips, the first gets the second's picture, the second gets the
    // third's, and the last gets none.
    for (size_t index = 0; index + 1 < movies.size(); ++index) movies[index]->Next_Img = pictureOf(*movies[index + 1]);
    if (!movies.empty()) {
        runtime.resources().DecodeAhead(pictureOf(*movies.front()));
        movies.back()->Next_Scene = kTitleScene;  // where the ending leads (EndSceneManager::Skip)
    }
    AddAudioClips(runtime, *asset, music, director);
}

}  // namespace

// Collects the pictures needed at the start: the skip button's and the one the first clip opens
// with. When the timeline or its first clip cannot be used, only the button's is loaded.
std::vector<engine::Runtime::ScenePicture> EndScenePictures(engine::Runtime& runtime) {
    std::vector<PictureAt> pictures{{kSkipPicture, kSkipSize}};
    const std::optional<engine::TimelineAsset> asset = ReadEndTimeline(runtime, nullptr);  // the scene logs its faults
    MovieClipFields first;
    std::string error;
    // The order of the tests matters: the clip list must be known not to be empty before front()
    // is called, and first is filled by ReadMovieClip before its Index is checked.
    if (asset && !asset->clips.empty() && ReadMovieClip(asset->clips.front(), first, error) && first.Index >= 0 &&
        static_cast<size_t>(first.Index) < first.Img_Arr.size())
        pictures.push_back(first.Img_Arr[static_cast<size_t>(first.Index)]);
    return LoadScenePictures(runtime, pictures);
}

void BuildEndScene(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    auto [camera, canvas] = BuildCameraAndCanvas(runtime, engine::Color::Black());
    camera.orthographicSize = kOrthographicSize;
    canvas.GetComponent<engine::Canvas>()->sortingOrder = kUiOrder;

    auto& anim = runtime.CreateObject("FadeImg_Anim").AddComponent<FadeImgAnim>();
    anim.Img_B = &BuildLayer(runtime, "Img_B", 0);
    anim.Img_A = &BuildLayer(runtime, "Img_A", kUpperLayer);
    // The upper layer starts fully transparent, so it does not cover Img_B.
    anim.Img_A->color = {1, 1, 1, 0};
    auto& bandCanvas = runtime.CreateObject("CaptionBand");
    // The band needs a canvas of its own because it lies between the pictures and the caption,
    // while the main canvas is drawn above both.
    bandCanvas.AddComponent<engine::Canvas>().sortingOrder = kBandOrder;
    auto& band =
        ui::CreateUiObject(runtime, "Band", bandCanvas, kCaption.position, kBandSize).AddComponent<engine::Image>();
    band.color = kBandColor;
    // The band is only decoration and must not take taps.
    band.raycastTarget = false;
    auto& caption = runtime.CreateObject("Txt");
    // The band is placed in canvas pixels but the text mesh in world units, so the same position
    // is divided by the pixels per unit to make the two line up.
    caption.transform().localPosition = {kCaption.position.x / end_layout::kPixelsPerUnit,
                                         kCaption.position.y / end_layout::kPixelsPerUnit};
    anim.Txt = &caption.AddComponent<engine::TextMesh>();
    anim.Txt->fontSize = kCaption.fontSize;
    anim.Txt->pixelsPerUnit = end_layout::kPixelsPerUnit;
    anim.Txt->sortingOrder = kCaptionOrder;
    anim.Txt->lineSpacing = kCaption.lineSpacing;
    auto& backing = bandCanvas.AddComponent<CaptionBand>();
    backing.caption = anim.Txt;
    backing.band = &band;

    auto& manager = runtime.CreateObject("EndSceneManager").AddComponent<EndSceneManager>();
    const auto pictureList =
        settings.Get<std::string>("StoryManager", "PictureList", "TextAsset/PictureTitle_Story", runtime.log());
    manager.Pic_Json = runtime.resources().LoadText(pictureList);
    if (!manager.Pic_Json) runtime.log().Error(pictureList + ": story picture list not found");

    auto& timeline = runtime.CreateObject("Timeline");
    auto& director = timeline.AddComponent<engine::PlayableDirector>();
    // Clips read from a file cannot point at an object, so the component is registered with the
    // director under a key.
    director.references.Set(kFadeImgAnimReference, &anim);
    // The closing theme is the timeline's own; the music switch of the settings page holds for it.
    auto& music = timeline.AddComponent<engine::AudioSource>();
    // Read once while the scene is built; any value other than 0 mutes the theme.
    music.SetMute(runtime.prefs().GetInt(store_keys::kMusicMuted) != 0);
    LoadTimeline(runtime, director, music);
    // With no clips the director is not started, so its end does not skip the ending at once and
    // the player leaves by the button.
    director.playOnAwake = !director.clips.empty();
    // The lambda refers to the component itself, not to a local variable, so it remains usable
    // after this function returns.
    director.stopped.AddSceneListener([&manager] { manager.Skip(); });

    const ui::ButtonStyle skipStyle{kSkipPicture, ui::kStone, {30, ui::kInk}};
    // Positions count from the centre. The button reaches 240 + 100 = 340 across and 580 + 44 =
    // 624 up, just inside the top right corner of a 720 x 1280 picture, whose edges are at 360 and
    // 640.
    ui::CreateButton(runtime, "Skip_Btn", canvas, {240, 580}, kSkipSize, skipStyle, "略過")
        .onClick.AddSceneListener([&manager] { manager.Skip(); });

    // Far larger than the picture, so the black also covers the margins of a wide or tall window.
    auto& overlay = ui::CreateUiObject(runtime, "EndFade", canvas, {0, 0}, {4000, 4000});
    overlay.AddComponent<engine::Image>().color = engine::Color::Black();
    overlay.AddComponent<EndFade>();
}

}  // namespace game
