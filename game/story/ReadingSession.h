// What the reader chose in the story that lasts the whole run, across episodes, replays and new
// rounds, without being stored: whether auto-forward is on. A fresh start reads with it off.
#pragma once

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace game {

class ReadingSession : public engine::Component {
public:
    bool AutoRead = false;
};

// The run's reading state, made the first time it is needed.
ReadingSession& EnsureReadingSession(engine::Runtime& runtime);

}  // namespace game
