// The settings page's rows: one scrolling list of labelled rows, top to bottom (canvas units,
// y up). Each option's logic stays in its own component; a row only draws the option and calls
// back when it is pressed. Rows that show a state take a getter and are redrawn from it whenever
// the page's `opened` event is raised (the settings page raises it at every opening, which also
// scrolls the list back to its top).
//
//   heading     a group's title
//   toggle      the option's label and one switch of two halves, 開 (`<Name>_on`) and 關 (`<Name>_off`)
//   segmented   the label and N choices `<Name>_0` .. `<Name>_n-1`; the chosen one looks pressed
//   button      one wide button `<Name>` with its text
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace game {

class SettingRows {
public:
    using Toggle = std::array<engine::Button*, 2>;  // [0] 開, [1] 關
    using Choices = std::vector<engine::Button*>;

    static constexpr float kWidth = 560;
    static constexpr float kControlHeight = 88;  // every row's pressable height
    static constexpr float kGap = 16;            // between rows (at least 8 between controls)

    // The list fills a rectangle of `parent` (its centre and size), scrolling when the rows need more.
    SettingRows(engine::Runtime& runtime, engine::GameObject& parent, engine::Vec2 centre, engine::Vec2 size,
                engine::Event& opened);

    void AddHeading(const std::string& text);
    // `set` gets true for 開; `isOn` (optional) gives the state that Refresh() shows.
    Toggle AddToggle(const std::string& name, const std::string& label, std::function<void(bool)> set,
                     std::function<bool()> isOn = {});
    // `choose` gets the index pressed; `chosen` (optional) gives the index that Refresh() shows.
    Choices AddSegmented(const std::string& name, const std::string& label, const std::vector<std::string>& choices,
                         std::function<void(int)> choose, std::function<int()> chosen = {});
    engine::Button& AddButton(const std::string& name, const std::string& text, std::function<void()> press);

    engine::ScrollView& list() { return list_; }

    // How a toggle or a segmented row shows its state.
    static void ShowToggle(const Toggle& toggle, bool on);
    static void ShowChoice(const Choices& choices, int chosen);

private:
    engine::GameObject& AddRow(const std::string& name, float height);
    void Label(engine::GameObject& row, const std::string& name, const std::string& text, float width, float y);

    engine::Runtime& runtime_;
    engine::ScrollView& list_;
    engine::GameObject& content_;
    engine::Event& opened_;
    float height_ = 0;
};

}  // namespace game
