// The story's backlog: every line shown so far in the episode, the current one included, oldest
// first, each under its speaker as the name plate showed it. It opens over the story scrolled to
// the newest line and scrolls by drag and by the mouse wheel (its view is a scroll view). While
// it is open the story waits (the player and the reading controls ask IsOpen) and its full-screen
// backing takes every press: one outside the panel closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace game {

class AudioControl;

class Backlog : public engine::Component {
public:
    struct Entry {
        std::string speaker;  // empty when no one speaks
        std::string text;
    };
    static constexpr float kLineGap = 24;

    // The scroll view the lines are listed in, and its content, where each line is built as a
    // child named "Backlog_Line".
    engine::ScrollView* List = nullptr;
    engine::GameObject* Lines = nullptr;

    void Add(const std::string& speaker, const std::string& text);
    void Open();
    void Close();
    bool IsOpen() const { return gameObject().activeSelf(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Build();

    std::vector<Entry> entries_;
    std::vector<engine::GameObject*> built_;
    AudioControl* Audio_Control = nullptr;
};

}  // namespace game
