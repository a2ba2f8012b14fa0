// A one-line text entry. A press focuses it; while focused the backend's text input (and IME) is
// on, committed text is appended up to characterLimit characters, Backspace deletes, Return ends
// the edit. Text being composed in the IME is shown after the text; compositionMark, a thin graphic
// on a child of the text component's object, underlines it (one-line fields: give the text best fit
// with one line so a full field and its composition stay on it). caret, a thin graphic
// on another such child, stands after the text and its composition while focused, blinking on
// unscaled game time (caretBlinkRate blinks a second; it shows at once on focus and on each edit).
// placeholder shows while the field is empty and not focused.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Component {
public:
    std::string text;
    int characterLimit = 0;  // 0: no limit
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    Graphic* compositionMark = nullptr;
    Graphic* caret = nullptr;
    float caretBlinkRate = 0.85f;
    Event onValueChanged;
    Event onEndEdit;

    bool isFocused() const { return focused_; }
    // Appends committed text, honouring the limit; used by the event system and by tests.
    void Insert(const std::string& typed);
    void Backspace();

    void Update() override;

protected:
    void OnDisable() override;

private:
    friend class EventSystem;
    void SetFocused(bool focused);
    void Refresh(const std::string& composition);
    void PlaceCompositionMark(const std::string& composition);
    void PlaceCaret(const std::string& shown);
    bool focused_ = false;
    std::string caretShownText_;
    double caretBlinkStart_ = 0;
};

}  // namespace engine
