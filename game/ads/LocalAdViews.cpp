/*
 * Builds the ad widgets once, hidden, and afterwards only changes their text, size, position and
 * visibility. Build must run before the other methods, which use the stored pointers unchecked.
 * Those pointers do not own the objects. The overlay's parts are placed so that closing an ad and
 * clicking it stay separate.
 */
#include "game/ads/LocalAdViews.h"

#include "game/ui/ShownPictures.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

// Centred on the canvas, the overlay reaches 2000 units each way, well past the edges.
constexpr float kCover = 4000;
// Measured from the canvas centre, where y is zero, to its top or bottom edge.
constexpr float kCanvasHalfHeight = 640;
constexpr engine::Color kBannerColor{0.22f, 0.2f, 0.3f, 0.95f};
constexpr engine::Color kAdColor{0.22f, 0.45f, 0.33f, 1};

// Banner sizes in canvas units (two per density-independent pixel of a 360-wide phone).
engine::Vec2 BannerExtent(BannerSize size) {
    switch (size) {
    case BannerSize::MediumRectangle: return {600, 500};
    case BannerSize::Leaderboard: return {720, 180};
    case BannerSize::Smart: return {720, 100};
    case BannerSize::Banner: break;
    }
    // Also the answer for a value outside the enum.
    return {640, 100};
}

}  // namespace

LocalAdViews LocalAdViews::Build(engine::Runtime& runtime, engine::GameObject& canvas, engine::Action onBodyPressed,
                                 engine::Action onClosePressed) {
    engine::Runtime::BuildScope scope(runtime);
    LocalAdViews views;

    views.banner = &ui::CreateUiObject(runtime, "AdBanner", canvas, {0, 0}, BannerExtent(BannerSize::Banner));
    views.banner->AddComponent<engine::Image>().color = kBannerColor;
    // The text box keeps this size for each banner: the narrowest is 600 wide and the lowest 100
    // high, so it fits them all.
    ui::CreateText(runtime, "AdBanner_Text", *views.banner, {0, 0}, {600, 90}, {30, engine::Color::White()},
                   "廣告｜兔兔牧草　新鮮直送到府");
    views.banner->SetActive(false);

    views.overlay = &ui::CreateUiObject(runtime, "AdOverlay", canvas, {0, 0}, {kCover, kCover});
    views.overlay->AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.08f, 0.96f};
    // The ad itself: a product page whose every part counts as a click on the ad.
    views.body = &ui::CreateUiObject(runtime, "AdBody", *views.overlay, {0, 40}, {600, 900});
    ui::AddSkinnedImage(*views.body, "Image/UI/panel", ui::kPaper);
    views.body->AddComponent<engine::Button>().onClick.AddSceneListener(std::move(onBodyPressed));
    views.title = &ui::CreateText(runtime, "AdTitle", *views.body, {0, 300}, {520, 80}, {48, ui::kRoseDeep});
    ui::CreateText(runtime, "AdTagline", *views.body, {0, 60}, {480, 300}, {36},
                   "兔兔最愛的提摩西牧草\n每天新鮮直送到府");
    auto& offer = ui::CreateUiObject(runtime, "AdOffer", *views.body, {0, -260}, {320, 112});
    ui::AddSkinnedImage(offer, "Image/UI/btn_secondary", kAdColor);
    ui::CreateText(runtime, "AdOffer_Label", offer, {0, 4}, {320, 100}, {34, engine::Color::White()}, "立即了解");
    // Sits on the overlay, not the body: the body ends at y = 40 - 450 = -410 and this box starts
    // at -430.
    views.countdown = &ui::CreateText(runtime, "AdCountdown", *views.overlay, {0, -460}, {620, 60},
                                      {32, engine::Color::White()});
    const ui::ButtonStyle closeStyle{"Image/UI/btn_cancel", ui::kStone, {30, ui::kInk}};
    // Spans y 512 to 608, above the body's top at 490, so a press on it does not land on the ad.
    auto& close = ui::CreateButton(runtime, "AdClose", *views.overlay, {250, 560}, {180, 96}, closeStyle, "關閉");
    close.onClick.AddSceneListener(std::move(onClosePressed));
    views.close = &close.gameObject();
    // Hidden only after its children are in place; ShowAd and HideAd then switch the whole overlay
    // through this one object.
    views.overlay->SetActive(false);
    return views;
}

void LocalAdViews::DecodeAhead() { ui::DecodeAheadShownPictures(*overlay); }

// The texts are replaced before the overlay appears, so the previous ad's lines do not show.
void LocalAdViews::ShowAd(const std::string& heading, const std::string& line) {
    title->text = heading;
    countdown->text = line;
    overlay->SetActive(true);
}

void LocalAdViews::HideAd() { overlay->SetActive(false); }

// Size and place are set even when hiding. The centre lies half a banner inside the edge: a
// Leaderboard 180 high gives 640 - 90 = 550, so y is -550 at the bottom and 550 at the top.
void LocalAdViews::ShowBanner(bool shown, BannerSize size, BannerPosition position) {
    auto extent = BannerExtent(size);
    auto& t = banner->transform();
    t.size = extent;
    float edge = kCanvasHalfHeight - extent.y / 2;
    t.localPosition = {0, position == BannerPosition::Top ? edge : -edge};
    banner->SetActive(shown);
}

}  // namespace game
