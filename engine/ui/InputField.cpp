/*
 * Edits one line of text and keeps its display in step. Each Update applies the frame's typing,
 * Backspace and Return while focused, then Refresh writes the text and composition into the text
 * component before the mark and caret are measured against it. Focus changes are requested from
 * the event system, while SetFocused switches the backend's text input and raises onEndEdit. Edits
 * made while focused are also sent to the backend, so both hold the same text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/internal/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Where a one-line text's line sits in its own units (origin at the box's centre): its left edge
// for a line `lineWidth` wide, its top and its height at the size it is drawn at.
struct LinePlace {
    float left;
    float top;
    float height;
};

LinePlace PlaceLine(ITextMetrics& metrics, const Text& text, float fontSize, float lineWidth) {
    const Vec2 box = text.transform().size;
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const float left = column == 0 ? 0 : column == 1 ? (box.x - lineWidth) / 2 : box.x - lineWidth;
    const float height = metrics.LineHeight(fontSize) * text.lineSpacing;
    const float top = row == 0 ? box.y / 2 : row == 1 ? height / 2 : height - box.y / 2;
    return {left - box.x / 2, top, height};
}

}  // namespace

void InputField::Insert(const std::string& typed) {
    // Decoded so that the limit counts characters rather than bytes.
    auto current = DecodeUtf8(text);
    bool changed = false;
    for (char32_t c : DecodeUtf8(typed)) {
        // Control characters such as line breaks are skipped, which keeps the field to one line.
        if (c < 0x20) continue;
        // Characters past the limit are dropped, but those already added from the same input stay.
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        current.push_back(c);
        changed = true;
    }
    // Input that adds nothing raises no event.
    if (!changed) return;
    text = EncodeUtf8(current);
    if (focused_) runtime().textInput().SetTextInputText(text);
    onValueChanged.Invoke();
}

void InputField::Backspace() {
    auto current = DecodeUtf8(text);
    if (current.empty()) return;
    // Removes a whole code point, so a multi-byte character is never left half deleted.
    current.pop_back();
    text = EncodeUtf8(current);
    if (focused_) runtime().textInput().SetTextInputText(text);
    onValueChanged.Invoke();
}

void InputField::SetFocused(bool focused) {
    // Repeating the current state does nothing, so onEndEdit fires once for each loss of focus.
    if (focused_ == focused) return;
    focused_ = focused;
    Rect rect;
    if (auto* graphic = gameObject().GetComponent<Renderer>()) rect = graphic->CanvasRect(View::Of(runtime()));
    runtime().textInput().SetTextInputActive(focused, rect);
    if (focused) runtime().textInput().SetTextInputText(text);
    caretBlinkStart_ = runtime().time().unscaledTime();
    // Raised last, when the field is already unfocused and the backend has been told, so a handler
    // sees the finished state.
    if (!focused) onEndEdit.Invoke();
}

void InputField::OnDisable() {
    if (runtime().eventSystem().focused() == this) runtime().eventSystem().Focus(nullptr);
}

void InputField::Update() {
    const auto& input = runtime().input();
    if (focused_) {
        if (!input.textTyped.empty()) Insert(input.textTyped);
        // During a composition, Backspace and Return are left to the IME and do not touch the
        // committed text.
        if (input.GetKeyDown(Key::Backspace) && input.composition.empty()) Backspace();
        if (input.GetKeyDown(Key::Return) && input.composition.empty()) runtime().eventSystem().Focus(nullptr);
    }
    // Runs unfocused too, so text assigned from code also reaches the display.
    Refresh(focused_ ? input.composition : std::string());
}

void InputField::Refresh(const std::string& composition) {
    if (textComponent) textComponent->text = text + composition;
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused_);
    PlaceCompositionMark(composition);
    PlaceCaret(text + composition);
}

void InputField::PlaceCompositionMark(const std::string& composition) {
    if (!compositionMark) return;
    compositionMark->SetEnabled(!composition.empty() && textComponent);
    if (composition.empty() || !textComponent) return;
    auto& metrics = runtime().textMetrics();
    const float size = textComponent->DrawnFontSize(metrics);
    const float before = metrics.MeasureWidth(text, size);
    // The line is placed by its whole width because the composition shifts centred and
    // right-aligned text. With left at -50, before 60 and whole 100, the mark is centred at 30 and
    // is 40 wide.
    const float whole = metrics.MeasureWidth(text + composition, size);
    const LinePlace line = PlaceLine(metrics, *textComponent, size, whole);
    auto& mark = compositionMark->transform();
    mark.localPosition = {line.left + (before + whole) / 2, line.top - line.height};
    mark.size = {whole - before, mark.size.y};
}

void InputField::PlaceCaret(const std::string& shown) {
    if (!caret) return;
    const double now = runtime().time().unscaledTime();
    // Any change in what is shown, composition included, restarts the blink so the caret stays
    // visible while typing.
    if (shown != caretShownText_) {
        caretShownText_ = shown;
        caretBlinkStart_ = now;
    }
    // Visible for the first half of each blink, from the moment of focus or the last edit.
    const double phase = caretBlinkRate > 0 ? std::fmod((now - caretBlinkStart_) * caretBlinkRate, 1.0) : 0;
    // A rate of 0 or less leaves the phase at 0, giving a steady caret. At rate 2, it shows for a
    // quarter of a second, then hides for as long.
    const bool shownNow = focused_ && textComponent && phase < 0.5;
    caret->SetEnabled(shownNow);
    if (!shownNow) return;
    auto& metrics = runtime().textMetrics();
    const float size = textComponent->DrawnFontSize(metrics);
    const float width = metrics.MeasureWidth(shown, size);
    const LinePlace line = PlaceLine(metrics, *textComponent, size, width);
    auto& bar = caret->transform();
    // Positions are centres, so half the bar's width puts its left edge at the end of the text.
    bar.localPosition = {line.left + width + bar.size.x / 2, line.top - line.height / 2};
    bar.size = {bar.size.x, line.height * 0.8f};
}

}  // namespace engine
