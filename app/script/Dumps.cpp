/*
 * Builds the JSON values behind the dump steps and leaves writing them to the caller. StoreJson
 * turns each preference entry into one member of an object, repairing text that is not valid UTF-8
 * on the way. UiJson lists the scene's renderers first and then lets AddGuiItems append the
 * immediate-mode controls to the same array. Both kinds of UI entry pass through RectJson, so
 * their rectangles have the same rounded form.
 */
#include "app/script/Dumps.h"

#include <cmath>
#include <variant>

#include "engine/Utf8.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace script {

namespace {

// Hundredths are plenty for canvas units and keep dumps readable.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

// Four plain numbers make a JSON array, so x = 12.346 is dumped as 12.35 in its first place.
nlohmann::json RectJson(engine::Rect r) { return {Rounded(r.x), Rounded(r.y), Rounded(r.w), Rounded(r.h)}; }

// Controls of the immediate-mode GUI, drawn over the scene, named by their kind.
void AddGuiItems(const engine::Gui& gui, nlohmann::json& objects) {
    // Indexed by the numeric value of GuiItem::Kind, so the order must follow that enum, and a
    // kind added there needs a name here.
    static constexpr const char* kKinds[] = {"GUI.Window", "GUI.Label", "GUI.ScrollView", "GUI.Button"};
    for (const engine::GuiItem& item : gui.items()) {
        nlohmann::json entry = {{"name", kKinds[static_cast<int>(item.kind)]}, {"rect", RectJson(item.rect)}};
        if (item.kind != engine::GuiItem::Kind::ScrollView) entry["text"] = item.text;
        if (item.kind == engine::GuiItem::Kind::Button) entry["button"] = {{"interactable", true}};
        objects.push_back(std::move(entry));
    }
}

}  // namespace

nlohmann::json StoreJson(const platform::prefs::PrefsEntries& entries, std::vector<std::string>* invalid) {
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        const std::string* text = std::get_if<std::string>(&value);
        // An integer entry has no text, so only its key is checked.
        bool valid = engine::IsValidUtf8(key) && (!text || engine::IsValidUtf8(*text));
        std::string shownKey = valid ? key : engine::ValidUtf8(key);
        if (!valid && invalid) invalid->push_back(shownKey);
        if (text)
            store[shownKey] = valid ? *text : engine::ValidUtf8(*text);
        else
            store[shownKey] = std::get<int32_t>(value);
    }
    return store;
}

nlohmann::json UiJson(engine::Runtime& runtime) {
    engine::View view = engine::View::Of(runtime);
    nlohmann::json objects = nlohmann::json::array();
    for (engine::Renderer* renderer : engine::CollectRenderers(runtime)) {
        const engine::GameObject& object = renderer->gameObject();
        engine::Rect r = renderer->CanvasRect(view);
        nlohmann::json entry = {{"name", object.name}, {"rect", RectJson(r)}};
        if (auto* text = dynamic_cast<engine::Text*>(renderer)) entry["text"] = text->text;
        // Reported as interactable only when the flag is set and the component is enabled too.
        if (auto* button = object.GetComponent<engine::Button>())
            entry["button"] = {{"interactable", button->interactable && button->enabled()}};
        if (auto* field = object.GetComponent<engine::InputField>())
            entry["inputField"] = {{"text", field->text}, {"focused", field->isFocused()}};
        objects.push_back(std::move(entry));
    }
    // Appended last because these controls are drawn over the scene, which keeps the array in draw
    // order.
    AddGuiItems(runtime.gui(), objects);
    return {{"scene", runtime.activeSceneName()}, {"frame", runtime.time().frameCount()}, {"objects", std::move(objects)}};
}

}  // namespace script
