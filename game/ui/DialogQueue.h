// The messages the system dialog shows, one at a time, in the order they were asked for. Each one
// keeps its own texts, buttons and actions until it is closed, then the next one shows. The queue
// lives for the whole run: a message that lasts the run (a notice) still waits or shows after a
// scene change; a message asked for by a scene's components (a question whose action is theirs)
// is dropped with that scene, as its actions went with it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Runtime.h"

namespace game {

struct DialogMessage {
    std::string title;
    std::string info;
    int mode = 1;
    engine::Action action;    // [0] or [1]
    engine::Action actionB;   // also run by the close button
    uint64_t scene = 0;       // the dialog of the scene that asked; 0: the message lasts the run
    bool notice = false;      // its one button closes it, on whichever dialog shows it
};

class DialogQueue : public engine::Component {
public:
    void Push(DialogMessage message) { messages_.push_back(std::move(message)); }
    const DialogMessage* Current() const { return messages_.empty() ? nullptr : &messages_.front(); }
    void PopCurrent() {
        if (!messages_.empty()) messages_.pop_front();
    }
    // Drops the messages of every scene but the one whose dialog this is.
    void KeepOnly(uint64_t scene) {
        std::erase_if(messages_, [scene](const DialogMessage& m) { return m.scene != 0 && m.scene != scene; });
    }
    size_t size() const { return messages_.size(); }
    // A number for each dialog of a scene, never 0.
    uint64_t NextSceneId() { return ++lastScene_; }

private:
    std::deque<DialogMessage> messages_;
    uint64_t lastScene_ = 0;
};

// The queue on an object of its own that lives for the whole run, made on first use.
DialogQueue& EnsureDialogQueue(engine::Runtime& runtime);
// A notice that lasts the run, asked for where no dialog may be at hand (between scenes): the next
// scene's dialog shows it when its turn comes.
void QueueNotice(engine::Runtime& runtime, const std::string& title, const std::string& info);

}  // namespace game
