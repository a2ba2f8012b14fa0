// The statistics page of the settings page: what the player has done, one line each (taps, XP
// earned, play time, episodes read, games completed, photos taken, videos watched, first day),
// redrawn from the run's statistics every time it opens.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

struct PlayStatsData;

class StatsPage : public engine::Component {
public:
    // One text per line, in the order above.
    std::vector<engine::Text*> Line_List;

    void Show();
    void Close();

    // The lines for the statistics, as the page shows them.
    static std::vector<std::string> Lines(const PlayStatsData& stats);
    static constexpr int kLineCount = 8;

private:
    void PlaySound(const char* name);
};

}  // namespace game
