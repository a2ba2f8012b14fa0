#include "game/story/Backlog.h"

#include "engine/Runtime.h"
#include "engine/ui/TextLayout.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/story/ReadingSettings.h"
#include "game/story/StoryLayout.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

namespace layout = story_layout;

// A dark rose, 4.5:1 and more on the panel's paper.
constexpr engine::Color kSpeakerInk{0.6f, 0.22f, 0.3f, 1};

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void Backlog::Add(const std::string& speaker, const std::string& text) {
    entries_.push_back({IsBlank(speaker) ? std::string() : speaker, text});
}

void Backlog::Open() {
    if (!Audio_Control) Audio_Control = runtime().FindObjectOfType<AudioControl>();
    if (Audio_Control) Audio_Control->PlayAudio(sounds::kButton);
    gameObject().SetActive(true);
    Build();
    if (List) List->SetOffset(List->MaxOffset());
}

void Backlog::Close() {
    if (!IsOpen()) return;
    gameObject().SetActive(false);
    if (Audio_Control) Audio_Control->PlayAudio(sounds::kClose);
}

// The lines as they stand now, at the reader's text size: rebuilt at each opening.
void Backlog::Build() {
    if (!List || !Lines) return;
    for (engine::GameObject* line : built_) runtime().Destroy(*line);
    built_.clear();
    const int32_t size = ReadStep(runtime().prefs(), runtime().log(), kTextSizeOption);
    const float fontSize = layout::kTextSizes[static_cast<size_t>(size)].backlogFontSize;
    engine::ITextMetrics& metrics = runtime().textMetrics();
    const float width = layout::kBacklogLineWidth;
    float top = 0;
    for (const Entry& entry : entries_) {
        const float speakerHeight = entry.speaker.empty() ? 0 : metrics.LineHeight(layout::kBacklogSpeakerSize);
        const size_t lines = engine::WrapText(metrics, entry.text, fontSize, width).size();
        const float textHeight = metrics.LineHeight(fontSize) * static_cast<float>(lines);
        const float height = speakerHeight + textHeight;
        auto& line = ui::CreateUiObject(runtime(), "Backlog_Line", *Lines, {0, -(top + height / 2)}, {width, height});
        if (!entry.speaker.empty())
            ui::CreateText(runtime(), "Backlog_Speaker", line, {0, (height - speakerHeight) / 2}, {width, speakerHeight},
                           {layout::kBacklogSpeakerSize, kSpeakerInk, engine::TextAnchor::MiddleLeft}, entry.speaker);
        ui::CreateText(runtime(), "Backlog_Text", line, {0, -speakerHeight / 2}, {width, textHeight},
                       {fontSize, ui::kInk, engine::TextAnchor::UpperLeft}, entry.text);
        built_.push_back(&line);
        top += height + kLineGap;
    }
    List->contentHeight = top > 0 ? top - kLineGap : 0;
}

}  // namespace game
