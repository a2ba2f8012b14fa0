// An immediate-mode GUI for tools drawn over the game (the debug console): components call it
// from OnGUI, and what it lays out becomes draw commands after the scene's own, so it shows in
// every backend, in screenshots and in UI dumps, with the backend's fonts (Chinese included).
//
// A window lays its controls out top to bottom; a scroll view takes the height the other controls
// leave. Controls are known by the order of the calls, and input is tested against where each one
// was drawn in the frame before, as a layout pass would give it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/CanvasSize.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct GuiItem {
    enum class Kind { Window, Label, ScrollView, Button } kind;
    std::string text;
    Rect rect;
};

class Gui {
public:
    static constexpr const char* kObjectName = "GUI";
    static constexpr float kTitleHeight = 44;

    GuiSkin skin;

    // Called by the runtime before the OnGUI pass; forgets the last frame's output.
    void BeginFrame(const InputState& input, ITextMetrics& metrics, Vec2 screenSize);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<GuiItem>& items() const { return items_; }
    Vec2 screenSize() const { return screen_; }

    // A window with a title bar; content adds its controls. Controls outside a window are ignored.
    void Window(int id, Rect rect, const std::function<void(int)>& content, const std::string& title);
    void Label(const std::string& text) { Label(text, skin.label); }
    void Label(const std::string& text, const GuiStyle& style);
    // A vertical scroll area, dragged with the pointer; returns the scroll offset after this frame's
    // drag (kept within the content).
    Vec2 BeginScrollView(Vec2 scrollPosition);
    void EndScrollView();
    // True on the frame a press that began on the button is released over it.
    bool Button(const std::string& text);

private:
    struct Element {
        GuiItem::Kind kind;
        int id;
        std::string text;
        GuiStyle style;
        Vec2 scroll;
        std::vector<Element> children;
    };
    struct Placed {
        Rect rect;
        float contentHeight = 0;
    };

    int NextId() { return nextId_++; }
    std::vector<Element>* CurrentGroup();
    void Add(Element element);
    float HeightOf(const Element& element, float width);
    void Place(const std::vector<Element>& elements, Rect area, float scrollY, const Rect* clip);
    void Emit(const Element& element, Rect rect, const Rect* clip);
    void EmitText(int id, const std::string& text, const GuiStyle& style, Rect rect, const Rect* clip);
    void EmitRect(Color color, Rect rect, const Rect* clip);
    const std::vector<TextLine>& Wrapped(int id, const std::string& text, const GuiStyle& style, float width);

    InputState input_;
    Vec2 previousPointer_;
    Vec2 pressStart_;
    ITextMetrics* metrics_ = nullptr;
    Vec2 screen_ = kCanvasSize;
    std::vector<DrawCommand> commands_;
    std::vector<GuiItem> items_;

    int nextId_ = 0;
    std::unique_ptr<Element> window_;
    std::vector<std::vector<Element>*> groups_;
    std::map<int, Placed> placed_;      // where each control was drawn, from the last frame on
    std::map<int, Placed> placedNow_;

    struct WrapCache {
        std::string text;
        float fontSize = 0;
        float width = 0;
        std::vector<TextLine> lines;
    };
    std::map<int, WrapCache> wraps_;
};

}  // namespace engine
