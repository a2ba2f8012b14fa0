// The settings page's tapping rows: hold-to-tap and the three kinds of tap feedback (their logic
// in TapOptions), and the statistics button with the statistics page it opens (StatsPage):
//   StatsPage  a panel over the whole settings page: title, eight lines from (0, 270) down by
//              76, and Stats_Close where the page has its close button
#include <array>
#include <memory>

#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/play/StatsPage.h"
#include "game/play/TapOptions.h"
#include "game/scenes/MainPageKit.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/SettingRows.h"

namespace game {

namespace {

namespace kit = page_kit;

constexpr float kFirstLineY = 270;
constexpr float kLineStep = 76;

// Line_List runs from the top line down, and the lines start empty. The close button sits on the
// same panel as the page its press refers to.
StatsPage& BuildStatsPage(engine::Runtime& runtime, engine::GameObject& settingPanel) {
    auto& panel = kit::Panel(runtime, "StatsPage", settingPanel);
    auto& page = panel.AddComponent<StatsPage>();
    ui::CreateText(runtime, "Stats_Title", panel, {0, 380}, {480, 60}, kit::kHeading, "統計");
    for (int line = 0; line < StatsPage::kLineCount; ++line)
        page.Line_List.push_back(&ui::CreateText(runtime, "Stats_Line_" + std::to_string(line), panel,
                                                 {0, kFirstLineY - kLineStep * static_cast<float>(line)}, {560, 60},
                                                 {34, ui::kInk}, ""));
    kit::Button(runtime, "Stats_Close", panel, kit::kClosePosition, {ui::kIconButtonSide, ui::kIconButtonSide}, kit::kClose,
                "", [&page] { page.Close(); });
    return page;
}

}  // namespace

// Each press goes from the row's handler to TapOptions and then to the row's look; the second
// function given to AddToggle reads the option's state from the same TapOptions.
void AddTapRows(engine::Runtime& runtime, SettingRows& rows, engine::GameObject& settingPanel) {
    struct Row {
        const char* name;
        const char* label;
        TapOption option;
    };
    constexpr std::array<Row, 4> kRows{{{"HoldToTap", "長按連點", TapOption::HoldToTap},
                                        {"TapSound", "點擊音效", TapOption::TapSound},
                                        {"TapPop", "數字彈出", TapOption::TapPop},
                                        {"Haptics", "震動", TapOption::Haptics}}};
    rows.AddHeading("點擊");
    for (const Row& row : kRows) {
        // The press handler needs the toggle that AddToggle has yet to return, so an empty one is
        // allocated first, captured, and filled by the assignment. Sharing it by pointer keeps it
        // alive after this loop; a local captured by reference would be gone by the time of a
        // press.
        const TapOption option = row.option;
        auto toggle = std::make_shared<SettingRows::Toggle>();
        *toggle = rows.AddToggle(
            row.name, row.label,
            [&runtime, option, toggle](bool on) {
                if (auto* effects = runtime.FindObjectOfType<AudioControl>()) effects->PlayAudio(sounds::kButton);
                if (auto* options = runtime.FindObjectOfType<TapOptions>()) options->Set(option, on);
                SettingRows::ShowToggle(*toggle, on);
            },
            [&runtime, option] {
                // With no TapOptions to be found, the row shows the option's default.
                auto* options = runtime.FindObjectOfType<TapOptions>();
                return options ? options->Get(option) : TapOptions::Default(option);
            });
    }
    // Built before the button, whose handler holds a reference to it.
    auto& stats = BuildStatsPage(runtime, settingPanel);
    rows.AddButton("Stats_Btn", "統計", [&stats] { stats.Show(); });
}

}  // namespace game
