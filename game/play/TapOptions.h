// The player's tapping options, kept in the store and read once when the main scene starts:
// hold-to-tap, the tap sound, the popping gain numbers and the vibration. An option never set
// reads its default; the settings page changes them through Set.
#pragma once

#include "engine/Component.h"

namespace game {

enum class TapOption { HoldToTap, TapSound, TapPop, Haptics };

class TapOptions : public engine::Component {
public:
    bool Get(TapOption option) const { return values_[static_cast<int>(option)]; }
    // Stores the option and uses it from now on.
    void Set(TapOption option, bool on);

    static const char* Key(TapOption option);
    static bool Default(TapOption option) { return option != TapOption::HoldToTap; }

protected:
    void Awake() override;

private:
    bool values_[4] = {false, true, true, true};
};

}  // namespace game
