/*
 * Collects a window's controls into a tree while its content callback runs, then lays the tree out
 * and turns it into draw commands and items. Nothing can be placed until the callback returns,
 * because a scroll view's height depends on all its siblings. Buttons and scroll views therefore
 * answer from the rectangles of the frame before, found by an id that counts calls. BeginFrame
 * must run first each frame: it supplies the text metrics, restarts the ids and hands over those
 * rectangles.
 */
#include "engine/gui/Gui.h"

#include <algorithm>

namespace engine {

namespace {

// Compares vertical extents only, so a line wider than its scroll view still counts as inside.
bool Inside(Rect inner, Rect outer) {
    return inner.y >= outer.y && inner.y + inner.h <= outer.y + outer.h;
}

Rect Intersect(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of 0 instead of a negative one: spans 0 to 10 and 20
    // to 30 have top 20 and bottom 10, so the height becomes 0 and EmitRect draws nothing.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Color Darker(Color color) { return {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a}; }

}  // namespace

void Gui::BeginFrame(const InputState& input, ITextMetrics& metrics, Vec2 screenSize) {
    // Saved before input_ is replaced, since scroll dragging needs the distance moved between the
    // two frames.
    previousPointer_ = input_.pointerPosition;
    input_ = input;
    // Kept after the press frame, so that a later release can be matched to the place where the
    // press began.
    if (input.pointerDown) pressStart_ = input.pointerPosition;
    metrics_ = &metrics;
    screen_ = screenSize;
    commands_.clear();
    items_.clear();
    placed_ = std::move(placedNow_);
    placedNow_.clear();
    nextId_ = 0;
}

std::vector<Gui::Element>* Gui::CurrentGroup() { return groups_.empty() ? nullptr : groups_.back(); }

void Gui::Add(Element element) {
    if (auto* group = CurrentGroup()) group->push_back(std::move(element));
}

void Gui::Window(int id, Rect rect, const std::function<void(int)>& content, const std::string& title) {
    if (!metrics_) return;
    window_ = std::make_unique<Element>(Element{GuiItem::Kind::Window, NextId(), title, skin.window, {}, {}});
    // The groups are plain pointers to child lists, the innermost last. They stay valid because
    // only the innermost list grows, so no list that holds an open scroll view is reallocated.
    groups_ = {&window_->children};
    content(id);
    groups_.clear();

    const GuiStyle& style = window_->style;
    EmitRect(style.background, rect, nullptr);
    items_.push_back({GuiItem::Kind::Window, title, rect});
    EmitText(window_->id, title, style, {rect.x, rect.y, rect.w, kTitleHeight}, nullptr);
    // With margins of 8 on each side, a 400 by 300 window leaves 384 by 240 for its controls,
    // starting 52 below its top.
    const Rect area{rect.x + style.margin.left, rect.y + kTitleHeight + style.margin.top,
                    rect.w - style.margin.left - style.margin.right,
                    rect.h - kTitleHeight - style.margin.top - style.margin.bottom};
    Place(window_->children, area, 0, nullptr);
    window_.reset();
}

void Gui::Label(const std::string& text, const GuiStyle& style) {
    Add({GuiItem::Kind::Label, NextId(), text, style, {}, {}});
}

Vec2 Gui::BeginScrollView(Vec2 scrollPosition) {
    const int id = NextId();
    if (auto last = placed_.find(id); last != placed_.end()) {
        const Rect& view = last->second.rect;
        // The press frame is left out because the pointer may have jumped there from elsewhere,
        // which would count as a drag. Moving up by 30 adds 30 to the offset.
        if (input_.pointerHeld && !input_.pointerDown && view.Contains(pressStart_))
            scrollPosition.y -= input_.pointerPosition.y - previousPointer_.y;
        // Content 500 high in a view of 200 scrolls to 300 at most. In a view's first frame its
        // content height is unknown, so only the lower limit of 0 applies.
        scrollPosition.y = std::min(scrollPosition.y, std::max(0.0f, last->second.contentHeight - view.h));
    }
    scrollPosition.y = std::max(0.0f, scrollPosition.y);
    auto* group = CurrentGroup();
    if (!group) return scrollPosition;
    group->push_back({GuiItem::Kind::ScrollView, id, "", GuiStyle{}, scrollPosition, {}});
    groups_.push_back(&group->back().children);
    return scrollPosition;
}

void Gui::EndScrollView() {
    // The window's own list stays at the bottom, so an extra call cannot remove it.
    if (groups_.size() > 1) groups_.pop_back();
}

bool Gui::Button(const std::string& text) {
    const int id = NextId();
    Add({GuiItem::Kind::Button, id, text, skin.button, {}, {}});
    auto last = placed_.find(id);
    return last != placed_.end() && input_.pointerUp && last->second.rect.Contains(input_.pointerPosition) &&
           last->second.rect.Contains(pressStart_);
}

float Gui::HeightOf(const Element& element, float width) {
    // A scroll view claims no height of its own; Place gives it a share of what is left.
    if (element.kind == GuiItem::Kind::ScrollView) return 0;
    if (element.style.fixedHeight > 0) return element.style.fixedHeight;
    const float lineHeight = metrics_->LineHeight(element.style.fontSize);
    if (!element.style.wordWrap) return lineHeight;
    return lineHeight * static_cast<float>(std::max<size_t>(1, Wrapped(element.id, element.text, element.style, width).size()));
}

// Works in two passes: the first adds up margins and fixed heights, the second places the
// controls. In an area 240 high with 90 taken, two scroll views get 75 each; if the controls
// already overflow the area, they get 0.
void Gui::Place(const std::vector<Element>& elements, Rect area, float scrollY, const Rect* clip) {
    float fixed = 0;
    int expanding = 0;
    for (const Element& element : elements) {
        const GuiMargin& m = element.style.margin;
        fixed += m.top + m.bottom + HeightOf(element, area.w - m.left - m.right);
        if (element.kind == GuiItem::Kind::ScrollView) ++expanding;
    }
    const float share = expanding ? std::max(0.0f, area.h - fixed) / static_cast<float>(expanding) : 0;
    float y = area.y - scrollY;
    for (const Element& element : elements) {
        const GuiMargin& m = element.style.margin;
        const float width = area.w - m.left - m.right;
        const float height = element.kind == GuiItem::Kind::ScrollView ? share : HeightOf(element, width);
        y += m.top;
        Emit(element, {area.x + m.left, y, width, height}, clip);
        y += height + m.bottom;
    }
}

void Gui::Emit(const Element& element, Rect rect, const Rect* clip) {
    placedNow_[element.id] = {rect, 0};
    items_.push_back({element.kind, element.text, rect});
    switch (element.kind) {
    case GuiItem::Kind::Label:
        EmitText(element.id, element.text, element.style, rect, clip);
        break;
    case GuiItem::Kind::Button: {
        // Tested against this frame's rectangle, and the button lightens again when the held
        // pointer slides off it.
        const bool pressed = input_.pointerHeld && rect.Contains(pressStart_) && rect.Contains(input_.pointerPosition);
        EmitRect(pressed ? Darker(element.style.background) : element.style.background, rect, clip);
        EmitText(element.id, element.text, element.style, rect, clip);
        break;
    }
    case GuiItem::Kind::ScrollView: {
        float content = 0;
        for (const Element& child : element.children) {
            const GuiMargin& m = child.style.margin;
            content += m.top + m.bottom + HeightOf(child, rect.w - m.left - m.right);
        }
        // Read by BeginScrollView in the next frame as its limit. It must add up heights and
        // margins as Place does, or the end of the content could not be reached exactly.
        placedNow_[element.id].contentHeight = content;
        // Narrowed by the outer clip, so a nested view cannot draw outside the view around it.
        const Rect view = clip ? Intersect(rect, *clip) : rect;
        Place(element.children, rect, element.scroll.y, &view);
        break;
    }
    case GuiItem::Kind::Window:
        break;
    }
}

void Gui::EmitRect(Color color, Rect rect, const Rect* clip) {
    if (color.a <= 0) return;
    if (clip) rect = Intersect(rect, *clip);
    if (rect.w <= 0 || rect.h <= 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Rect;
    command.rect = rect;
    command.color = color;
    command.objectName = kObjectName;
    commands_.push_back(std::move(command));
}

void Gui::EmitText(int id, const std::string& text, const GuiStyle& style, Rect rect, const Rect* clip) {
    if (text.empty()) return;
    std::vector<TextLine> single;
    if (!style.wordWrap) single.push_back({text, metrics_->MeasureWidth(text, style.fontSize)});
    const auto& lines = style.wordWrap ? Wrapped(id, text, style, rect.w) : single;
    const float lineHeight = metrics_->LineHeight(style.fontSize);
    const float block = lineHeight * static_cast<float>(lines.size());
    float top = style.centered ? rect.y + (rect.h - block) / 2 : rect.y;
    for (const TextLine& line : lines) {
        const Rect box{style.centered ? rect.x + (rect.w - line.width) / 2 : rect.x, top, line.width, lineHeight};
        // Advanced before the skip below, so blank or hidden lines still take up their space.
        top += lineHeight;
        // Text is not cut at the edge of a view: a line that is partly above or below it is left
        // out whole.
        if (line.text.empty() || (clip && !Inside(box, *clip))) continue;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.rect = box;
        command.color = style.textColor;
        command.text = line.text;
        command.fontSize = style.fontSize;
        command.objectName = kObjectName;
        commands_.push_back(std::move(command));
    }
}

const std::vector<TextLine>& Gui::Wrapped(int id, const std::string& text, const GuiStyle& style, float width) {
    WrapCache& cache = wraps_[id];
    // HeightOf and EmitText ask with the same width, so the text is wrapped once and reused until
    // its content, size or width changes. The check for no lines also fills a new entry whose
    // other values happen to match.
    if (cache.text != text || cache.fontSize != style.fontSize || cache.width != width || cache.lines.empty()) {
        cache = {text, style.fontSize, width, WrapText(*metrics_, text, style.fontSize, width)};
    }
    return cache.lines;
}

}  // namespace engine
