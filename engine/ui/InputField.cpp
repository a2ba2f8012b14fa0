#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::Insert(const std::string& typed) {
    auto current = DecodeUtf8(text);
    bool changed = false;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c < 0x20) continue;
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        current.push_back(c);
        changed = true;
    }
    if (!changed) return;
    text = EncodeUtf8(current);
    onValueChanged.Invoke();
}

void InputField::Backspace() {
    auto current = DecodeUtf8(text);
    if (current.empty()) return;
    current.pop_back();
    text = EncodeUtf8(current);
    onValueChanged.Invoke();
}

void InputField::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    Rect rect;
    if (auto* graphic = gameObject().GetComponent<Renderer>()) rect = graphic->CanvasRect(View::Of(runtime()));
    runtime().textInput().SetTextInputActive(focused, rect);
    if (!focused) onEndEdit.Invoke();
}

void InputField::OnDisable() {
    if (runtime().eventSystem().focused() == this) runtime().eventSystem().Focus(nullptr);
}

void InputField::Update() {
    const auto& input = runtime().input();
    if (focused_) {
        if (!input.textTyped.empty()) Insert(input.textTyped);
        if (input.GetKeyDown(Key::Backspace) && input.composition.empty()) Backspace();
        if (input.GetKeyDown(Key::Return) && input.composition.empty()) runtime().eventSystem().Focus(nullptr);
    }
    Refresh(focused_ ? input.composition : std::string());
}

void InputField::Refresh(const std::string& composition) {
    if (textComponent) textComponent->text = text + composition;
    if (placeholder) placeholder->SetEnabled(text.empty() && composition.empty());
    PlaceCompositionMark(composition);
}

void InputField::PlaceCompositionMark(const std::string& composition) {
    if (!compositionMark) return;
    compositionMark->SetEnabled(!composition.empty() && textComponent);
    if (composition.empty() || !textComponent) return;
    // Where the composition sits on the text's one line, in the text's own units (origin at its centre).
    auto& metrics = runtime().textMetrics();
    const float size = textComponent->fontSize;
    const float before = metrics.MeasureWidth(text, size);
    const float whole = metrics.MeasureWidth(text + composition, size);
    const Vec2 box = textComponent->transform().size;
    const int column = static_cast<int>(textComponent->alignment) % 3;
    const int row = static_cast<int>(textComponent->alignment) / 3;
    const float lineLeft = column == 0 ? 0 : column == 1 ? (box.x - whole) / 2 : box.x - whole;
    const float lineHeight = metrics.LineHeight(size) * textComponent->lineSpacing;
    const float lineTop = row == 0 ? box.y / 2 : row == 1 ? lineHeight / 2 : lineHeight - box.y / 2;
    auto& mark = compositionMark->transform();
    mark.localPosition = {lineLeft + (before + whole) / 2 - box.x / 2, lineTop - lineHeight};
    mark.size = {whole - before, mark.size.y};
}

}  // namespace engine
