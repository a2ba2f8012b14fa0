/*
 * Builds the settings page's rows into one scroll list, stacked downward from its top. Each public
 * Add method takes its slot from AddRow, which moves a shared running height, so the order of the
 * calls is the order on the page. Rows given a getter listen to the opened event and redraw
 * themselves from it. A press only runs the caller's callback; showing the new state is left to
 * that event or to a call of ShowToggle or ShowChoice.
 */
#include "game/scenes/SettingRows.h"

#include <cmath>

#include "game/ui/ChoiceLook.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float kHeadingHeight = 56;
constexpr float kSegmentWidth = 112;
constexpr float kSegmentGap = 8;
constexpr float kLabelSize = 34;

const ui::ButtonStyle kSegment{"Image/UI/segment", ui::kRoseDeep, {kLabelSize, ui::kOnRose}};
const ui::ButtonStyle kWide{"Image/UI/btn_wide", ui::kRoseDeep, {kLabelSize, ui::kOnRose}};

engine::Button& Pressable(engine::Runtime& runtime, const std::string& name, engine::GameObject& row, Vec2 at,
                          Vec2 size, const ui::ButtonStyle& style, std::string text, std::function<void()> press) {
    auto& button = ui::CreateButton(runtime, name, row, at, size, style, std::move(text));
    button.onClick.AddSceneListener(std::move(press));
    return button;
}

}  // namespace

SettingRows::SettingRows(engine::Runtime& runtime, engine::GameObject& parent, Vec2 centre, Vec2 size,
                         engine::Event& opened)
    : runtime_(runtime),
      list_(ui::CreateScrollList(runtime, "Setting_List", "Setting_Rows", parent, centre, size)),
      content_(*list_.content()),
      opened_(opened) {
    // Captures the scroll list itself, not this object, so the listener does not need the row
    // builder to stay alive.
    opened_.AddSceneListener([&list = list_] { list.SetOffset(0); });
}

engine::GameObject& SettingRows::AddRow(const std::string& name, float height) {
    // The running height includes the gap after the last row, and contentHeight leaves it off. A
    // 56-unit heading is centred at -28 and leaves height_ at 72; an 88-unit row after it is
    // centred at -116, giving height_ 176 and contentHeight 160.
    auto& row = ui::CreateUiObject(runtime_, name, content_, {0, -(height_ + height / 2)}, {kWidth, height});
    height_ += height + kGap;
    list_.contentHeight = height_ - kGap;
    return row;
}

void SettingRows::Label(engine::GameObject& row, const std::string& name, const std::string& text, float width, float y) {
    const ui::TextStyle style{kLabelSize, ui::kInk, engine::TextAnchor::MiddleLeft};
    // The centre moves with the width so that the left edge stays at -272: a 304-wide label is
    // centred at -120.
    ui::CreateText(runtime_, name + "_Label", row, {-kWidth / 2 + width / 2 + 8, y}, {width, kControlHeight}, style, text);
}

void SettingRows::AddHeading(const std::string& text) {
    auto& row = AddRow("Heading_" + text, kHeadingHeight);
    const ui::TextStyle style{28, ui::kInkSoft, engine::TextAnchor::LowerLeft};
    ui::CreateText(runtime_, row.name + "_Label", row, {8, 0}, {kWidth - 16, kHeadingHeight}, style, text);
}

SettingRows::Toggle SettingRows::AddToggle(const std::string& name, const std::string& label,
                                           std::function<void(bool)> set, std::function<bool()> isOn) {
    auto& row = AddRow(name + "_Row", kControlHeight);
    // In the 560-wide row 關 is centred at 224 and 開 at 104; the label's 304 units end at 32, 16
    // short of 開's left edge.
    const float right = kWidth / 2 - kSegmentWidth / 2;
    const Vec2 size{kSegmentWidth, kControlHeight};
    Toggle toggle{&Pressable(runtime_, name + "_On", row, {right - kSegmentWidth - kSegmentGap, 0}, size, kSegment, "開",
                             [set] { set(true); }),
                  &Pressable(runtime_, name + "_Off", row, {right, 0}, size, kSegment, "關", [set] { set(false); })};
    Label(row, name, label, kWidth - 2 * (kSegmentWidth + kSegmentGap) - 16, 0);
    // An empty getter must be skipped, since calling one throws std::bad_function_call. The button
    // pointers and the getter are copied into the listener.
    if (isOn) opened_.AddSceneListener([toggle, isOn] { ShowToggle(toggle, isOn()); });
    return toggle;
}

SettingRows::Choices SettingRows::AddSegmented(const std::string& name, const std::string& label,
                                               const std::vector<std::string>& choices, std::function<void(int)> choose,
                                               std::function<int()> chosen) {
    const float count = static_cast<float>(choices.size());
    const float controls = count * (kSegmentWidth + kSegmentGap) - kSegmentGap;
    // Two choices need 232 units and stay beside the label; three need 352, over the limit of 336,
    // and go on a line below it.
    const bool ownLine = controls > kWidth * 0.6f;  // too many choices to share a line with the label
    auto& row = AddRow(name + "_Row", ownLine ? 2 * kControlHeight + kSegmentGap : kControlHeight);
    const float y = ownLine ? -(kControlHeight + kSegmentGap) / 2 : 0;
    // Whole units, so the gaps between the choices come out exact.
    const float width = ownLine ? std::floor((kWidth - (count - 1) * kSegmentGap) / count) : kSegmentWidth;
    // Counts back from the right edge, so the last choice ends at 280. Three choices are 181 wide,
    // with centres at -188.5, 0.5 and 189.5.
    float x = kWidth / 2 - (width + kSegmentGap) * count + kSegmentGap + width / 2;
    Choices buttons;
    for (size_t i = 0; i < choices.size(); ++i, x += width + kSegmentGap) {
        const int index = static_cast<int>(i);
        buttons.push_back(&Pressable(runtime_, name + "_" + std::to_string(i), row, {x, y}, {width, kControlHeight},
                                     kSegment, choices[i], [choose, index] { choose(index); }));
    }
    Label(row, name, label, ownLine ? kWidth - 16 : kWidth - controls - 24, -y);
    if (chosen) opened_.AddSceneListener([buttons, chosen] { ShowChoice(buttons, chosen()); });
    return buttons;
}

engine::Button& SettingRows::AddButton(const std::string& name, const std::string& text, std::function<void()> press) {
    auto& row = AddRow(name + "_Row", kControlHeight);
    return Pressable(runtime_, name, row, {0, 0}, {kWidth - 80, kControlHeight}, kWide, text, std::move(press));
}

void SettingRows::ShowToggle(const Toggle& toggle, bool on) {
    ui::ShowChosen(toggle[0], on);
    ui::ShowChosen(toggle[1], !on);
}

// An index outside the list, such as -1, leaves no choice shown as chosen.
void SettingRows::ShowChoice(const Choices& choices, int chosen) {
    for (size_t i = 0; i < choices.size(); ++i) ui::ShowChosen(choices[i], static_cast<int>(i) == chosen);
}

}  // namespace game
