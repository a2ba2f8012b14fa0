/*
 * Plays the game through scripted scenarios, each in its own game with its own in-memory
 * preferences, and collects a stop at every named moment. A scenario writes its preferences,
 * starts a scene, then alternates simulated input with captures; input runs the game on for a
 * fixed number of frames, while a capture repaints the current draw list without advancing it. All
 * scenarios append to one list of stops and one error text, which the tour keeps for the life of
 * the process. A missing object adds to the error text without stopping its scenario, but any
 * error keeps the next scenario from starting.
 */
#include "tests/readability/ScreenTour.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerQueries.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "game/pet/AnimationNames.h"
#include "game/progress/StoreKeys.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/SdlApp.h"
#include "tests/support/TestApp.h"

namespace readability {

namespace {

namespace keys = game::store_keys;

// Builds the saved player record as JSON. The numbers go in as given, with chapters counted from
// zero: Record(2, 3, 20, 0) is how the chapter four scenario starts. The names are fixed and not
// escaped, so a name holding a quote would break the record.
std::string Record(int firstStatus, int chapter, int storyIndex, int xp) {
    return R"({"PlayerName":"小明","PetName":"湯圓","Level":0,"FirstStatus":)" + std::to_string(firstStatus) +
           R"(,"Chapter":)" + std::to_string(chapter) + R"(,"StoryIndex":)" + std::to_string(storyIndex) +
           R"(,"XP":)" + std::to_string(xp) + "}";
}

// Every stop's frame is kept as a picture beside the build, to look at when a check fails.
void SavePicture(const Stop& stop) {
    const auto folder = std::filesystem::path(BUNNYTAP_BINARY_DIR) / "readability";
    std::filesystem::create_directories(folder);
    std::string file = stop.name;
    // Spaces become underscores, then commas go: "naming, typing" turns into "naming,_typing" and
    // is saved as naming_typing.png. Two stops whose names differ only in these characters would
    // overwrite each other's picture.
    std::replace(file.begin(), file.end(), ' ', '_');
    std::erase(file, ',');
    // The surface borrows this buffer instead of copying it and wants it writable, while the stop
    // is const. The copy has to outlive the surface.
    auto pixels = stop.frame.rgb;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), stop.frame.width, stop.frame.height, 24,
                                                              stop.frame.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) return;
    IMG_SavePNG(surface, (folder / (file + ".png")).c_str());
    SDL_FreeSurface(surface);
}

// One game on the offscreen desktop backend, driven as a player would drive it.
class Visit {
public:
    // Leaves the reason in the shared error text when the backend or the font is missing. Check
    // ok() before any other call, since the rest use app_ without testing it.
    Visit(std::vector<Stop>& stops, std::string& error) : stops_(stops), error_(error) {
        platform::sdl::SdlAppOptions options;
        options.window.offscreen = true;
        app_ = platform::sdl::SdlApp::Open(options, testing_support::ShippedContent(), prefs_, log_);
        if (!app_) error_ = "the desktop backend did not start offscreen";
        else if (!app_->text().face()) error_ = "no Traditional Chinese font (install fonts-noto-cjk)";
    }
    // The error text is shared between visits, so this is also false when an earlier visit left an
    // error behind.
    bool ok() const { return app_ && error_.empty(); }
    engine::IPrefs& prefs() { return prefs_; }
    engine::Runtime& runtime() { return app_->runtime(); }

    // The scenarios write their preferences before this call, so the scene starts from them. The
    // three seconds are 180 frames for it to settle.
    void Start(const std::string& scene) {
        game::StartGame(runtime(), scene);
        Seconds(3);
    }
    // Time is counted in frames, sixty to the second, and a fraction of a frame is dropped: 1.2
    // seconds run 72 frames, 0.05 seconds run 3.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app_->Frame(engine::kFixedFrameTime);
    }
    // Taps the middle of the named object, which must carry a Graphic because the tap point comes
    // from its rectangle. A miss is noted and the scenario goes on, so one run can report several.
    void Press(const std::string& name, float settle = 1.2f) {
        engine::GameObject* object = runtime().Find(name);
        auto* graphic = object ? object->GetComponent<engine::Graphic>() : nullptr;
        if (!graphic) {
            error_ += "no " + name + " to press in scene " + runtime().activeSceneName() + "; ";
            return;
        }
        engine::Canvas::SyncAll(runtime());
        engine::ScrollIntoView(*object);
        // The rectangle is read after the scroll, since scrolling may have moved the object.
        TapAt(graphic->CanvasRect(engine::View::Of(runtime())).Center(), settle);
    }
    void TapAt(engine::Vec2 point, float settle) {
        app_->input().PointerDown(point);
        // A frame runs between down and up, so the game sees the button held before it is
        // released. The release is left to the first of the settling frames.
        app_->Frame(engine::kFixedFrameTime);
        app_->input().PointerUp(point);
        Seconds(settle);
    }
    // Scrolls a list until the object shows, without pressing it.
    void ScrollTo(const std::string& name) {
        engine::GameObject* object = runtime().Find(name);
        if (!object) {
            error_ += "no " + name + " to scroll to in scene " + runtime().activeSceneName() + "; ";
            return;
        }
        engine::Canvas::SyncAll(runtime());
        engine::ScrollIntoView(*object);
        Seconds(0.2f);
    }
    // Takes no target, so the scenarios press the wanted field first.
    void Type(const std::string& text) {
        app_->input().Text(text);
        app_->Frame(engine::kFixedFrameTime);
    }
    void Capture(const std::string& name) {
        // The draw list is copied here once, and all three paintings come from that copy. No game
        // frame runs between them, so they differ only by the commands removed and can be compared
        // pixel by pixel.
        Stop stop{name, runtime().drawList(), {}, {}, Pressables(), {}};
        engine::DrawList bare = stop.drawList;
        std::erase_if(bare.commands, [](const auto& c) { return c.kind == engine::DrawCommand::Kind::Text; });
        const engine::DrawList withoutControls = WithoutControls(stop.drawList, stop.pressables);
        // A failed read still leaves the stop in the list, with the failure noted in the error
        // text.
        if (!app_->PaintAndRead(stop.drawList, stop.frame) || !app_->PaintAndRead(bare, stop.withoutText) ||
            !app_->PaintAndRead(withoutControls, stop.withoutControls))
            error_ += "cannot read the frame of " + name + "; ";
        // The picture must be saved before the move below empties the stop.
        SavePicture(stop);
        stops_.push_back(std::move(stop));
    }

private:
    std::vector<Pressable> Pressables() {
        std::vector<Pressable> found;
        engine::Canvas::SyncAll(runtime());
        const engine::View view = engine::View::Of(runtime());
        for (const auto& object : runtime().objects()) {
            auto* graphic = object->GetComponent<engine::Graphic>();
            if (!IsControl(*object) || !graphic || !graphic->raycastTarget) continue;
            const engine::Rect rect = graphic->CanvasRect(view);
            engine::Rect shown = rect;
            // A mask that misses the control altogether gives a width or height of zero or less,
            // which the next line drops.
            if (auto clip = engine::MaskRectOf(*object, view)) shown = Intersect(rect, *clip);
            if (shown.w <= 0 || shown.h <= 0) continue;
            // The object hit at the centre may be a label inside the control, so the hit is traced
            // up to its owning control. When something else lies on top, the owner differs and the
            // control is left out.
            if (OwnerControl(engine::ObjectUnder(runtime(), shown.Center())) != object.get()) continue;
            found.push_back({object->name, rect, shown, SubtreeNames(*object), PanelUnder(*object, view)});
        }
        return found;
    }
    // Looks only at ancestors, nearest first, so a control that itself uses the panel sprite does
    // not count as its own panel.
    static std::optional<engine::Rect> PanelUnder(const engine::GameObject& object, const engine::View& view) {
        for (const engine::GameObject* above = object.parent(); above; above = above->parent())
            if (auto* image = above->GetComponent<engine::Image>(); image && image->sprite && image->sprite->name == "panel")
                return image->CanvasRect(view);
        return std::nullopt;
    }
    // Walks the subtree depth first, own name first. Repeated names stay in, which does no harm to
    // a list that is only searched.
    static std::vector<std::string> SubtreeNames(const engine::GameObject& object) {
        std::vector<std::string> names{object.name};
        for (const auto* child : object.transform().children())
            for (auto& name : SubtreeNames(child->gameObject())) names.push_back(std::move(name));
        return names;
    }
    // A command belongs to a control when one of its objects drew it inside its rectangle (names
    // repeat across a scene: every tile has its "Img").
    static engine::DrawList WithoutControls(engine::DrawList list, const std::vector<Pressable>& controls) {
        // Both tests are needed: the name alone would also remove another tile's "Img", and the
        // rectangle alone would remove whatever else is drawn there. The whole rectangle is used,
        // not the shown part, so pieces centred beyond a list's edge go too.
        std::erase_if(list.commands, [&](const engine::DrawCommand& c) {
            return std::any_of(controls.begin(), controls.end(), [&](const Pressable& control) {
                return control.rect.Contains(c.rect.Center()) &&
                       std::find(control.drawnBy.begin(), control.drawnBy.end(), c.objectName) != control.drawnBy.end();
            });
        });
        return list;
    }
    // Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 30 start at 20
    // with width -10. Callers must check the size before using the result.
    static engine::Rect Intersect(engine::Rect a, engine::Rect b) {
        const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
    }
    // An interactable button, or a text field.
    static bool IsControl(const engine::GameObject& object) {
        // An active button decides alone: when it is not interactable, the object is no control,
        // even if it also holds a text field.
        if (auto* button = object.GetComponent<engine::Button>(); button && button->isActiveAndEnabled())
            return button->interactable;
        auto* field = object.GetComponent<engine::InputField>();
        return field && field->isActiveAndEnabled();
    }
    // Finds the nearest button or text field at or above an object, or null when there is none or
    // the object is null. A button that is not interactable still counts, so a hit on it is not
    // credited to a control further up.
    static engine::GameObject* OwnerControl(engine::GameObject* object) {
        for (; object; object = object->parent())
            if (auto* button = object->GetComponent<engine::Button>(); (button && button->enabled()) ||
                                                                       object->GetComponent<engine::InputField>())
                return object;
        return nullptr;
    }

    std::vector<Stop>& stops_;
    std::string& error_;
    platform::prefs::MemoryPrefs prefs_;
    engine::Log log_;
    // Declared last so that it is destroyed first, while the preferences and log it was opened
    // with still exist.
    std::unique_ptr<platform::sdl::SdlApp> app_;
};

// A new player: the title, naming, and the prologue's date card and first line.
void NewPlayer(Visit& visit) {
    visit.Start(game::kTitleScene);
    visit.Capture("title");
    visit.Press("Player_Btn", 2);
    visit.Capture("naming");
    // Confirms with both names still empty to bring up the message, which Btn_Single then closes
    // before the fields are filled in.
    visit.Press("Confirm_Btn");
    visit.Capture("naming, names missing");
    visit.Press("Btn_Single");
    visit.Press("PlayerName_Input", 0.2f);
    visit.Type("小明");
    visit.Capture("naming, typing");
    visit.Press("PetName_Input", 0.2f);
    visit.Type("湯圓");
    visit.Press("Confirm_Btn", 4);
    visit.Capture("story, date card");
    visit.Press("DateCard", 4);
    visit.Capture("story, a line");
}

// The main scene of chapter one with every page, view and dialog opened in turn.
void MainAndPages(Visit& visit) {
    visit.prefs().SetString(keys::kPlayerData, Record(2, 0, 1, 0));
    visit.prefs().SetInt(keys::PictureStatusKey(0), 1);
    visit.prefs().SetInt("Idle", 1);
    visit.Start(game::kMainScene);
    visit.Capture("main");
    // Only three frames pass after this tap, so the capture catches the gain while it is still
    // moving; the second that follows lets it finish.
    visit.TapAt({360, 760}, 0.05f);
    visit.Capture("main, a gain rising");
    visit.Seconds(1);
    visit.Press("ShareBtn", 0.5f);
    visit.Capture("main, shared");
    visit.Press("DiaryBtn");
    visit.Capture("diary");
    visit.Press("DiaryPage_Close");
    visit.Press("AlbumBtn");
    visit.Capture("album, story book");
    visit.Press("StoryTile_0");
    visit.Capture("picture detail");
    visit.Press("Img");
    visit.Capture("picture, full size");
    visit.Press("BigImg_Obj");
    visit.Press("PictureInfo_Close");
    for (int page = 0; page < 7; ++page) visit.Press("Album_Next", 0.3f);
    visit.Capture("album, last page");
    visit.Press("AnimBook_Tab");
    visit.Capture("album, animation book");
    visit.Press("AnimTile_0");
    visit.Capture("animation detail");
    visit.Press("AnimInfo_Close");
    visit.Press("PicturePage_Close");
    visit.Press("SettingBtn");
    visit.Capture("settings");
    visit.ScrollTo("LinkToTapTap_Btn");
    visit.Capture("settings, the end of the list");
    visit.Press("Thanks_Btn");
    visit.Capture("thanks");
    visit.Press("Thanks_Close");
    visit.Press("Stats_Btn");
    visit.Capture("statistics");
    visit.Press("Stats_Close");
    visit.Press("SettingPage_Close");
    visit.Press("Auto_btn");
    visit.Capture("boost question");
    visit.Press("Btn_Action", 0.5f);
    visit.Capture("ad overlay");
    visit.Seconds(6);
    visit.Press("AdClose");
    visit.Capture("main, auto on");
}

// Late in the game: four actions, the pet among them, and an album with every picture and
// animation taken.
void LateGame(Visit& visit) {
    visit.prefs().SetString(keys::kPlayerData, Record(2, 3, 20, 0));
    for (int picture = 0; picture < 48; ++picture) visit.prefs().SetInt(keys::PictureStatusKey(picture), 1);
    for (const std::string& animation : game::kAnimationNames) visit.prefs().SetInt(animation, 1);
    visit.Start(game::kMainScene);
    visit.Seconds(6);
    visit.Capture("main, chapter four");
    visit.Press("AlbumBtn");
    visit.Capture("album, every picture");
    visit.Press("AnimBook_Tab");
    visit.Capture("album, every animation");
}

// Starts directly in the end scene from a late record, and lets seven seconds pass in all, three
// of them in Start, before the capture.
void Ending(Visit& visit) {
    visit.prefs().SetString(keys::kPlayerData, Record(2, 4, 23, 0));
    visit.Start(game::kEndScene);
    visit.Seconds(4);
    visit.Capture("ending");
}

// A reader who has finished the game once: the second round's title, its replay list, a replay at
// the largest text size with every reading control, and the backlog over it.
void Reader(Visit& visit) {
    visit.prefs().SetString(keys::kPlayerData, Record(2, 0, 1, 0));
    visit.prefs().SetInt(keys::kAllEnd, 1);
    visit.prefs().SetInt(keys::kTextSize, 2);
    visit.prefs().SetInt(keys::StoryReadLinesKey(0), 5);
    visit.Start(game::kTitleScene);
    visit.Capture("title, second round");
    visit.Press("Rabbit_Btn", 0.5f);
    visit.Capture("replay list");
    visit.Press("Replay_0", 1);
    visit.Press("DateCard", 2.5f);
    visit.Capture("replay, largest text");
    visit.Press("Backlog_Btn", 0.5f);
    visit.Capture("backlog");
}

}  // namespace

const std::vector<Stop>& Tour(std::string& error) {
    static std::vector<Stop> stops;
    static std::string failure;
    static bool made = false;
    if (!made) {
        // Set before the work begins, so a failed tour is not tried again: later calls return the
        // same stops and the same error.
        made = true;
        // The order here is the order of the stops. Each visit is destroyed before the next is
        // made, so only one game exists at a time.
        for (auto visitOf : {NewPlayer, MainAndPages, LateGame, Ending, Reader}) {
            Visit visit(stops, failure);
            // Stops taken by earlier visits are kept, so the list can be partly filled while the
            // error is set.
            if (!visit.ok()) break;
            visitOf(visit);
        }
    }
    error = failure;
    return stops;
}

}  // namespace readability
