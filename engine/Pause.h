// Why the game stands still. Reasons form a set: the game is paused while any of them holds, so
// an ad shown while the window is away resumes only when both have ended.
#pragma once

#include <cstdint>

namespace engine {

enum class PauseReason : uint8_t {
    Away = 1 << 0,  // the window or tab is not in front (focus lost, minimised, hidden)
    Ad = 1 << 1,    // a full-screen ad shows
};

class PauseReasons {
public:
    // True when the set changed.
    bool Add(PauseReason reason) { return Set(bits_ | Bit(reason)); }
    bool Remove(PauseReason reason) { return Set(bits_ & ~Bit(reason)); }
    bool Has(PauseReason reason) const { return (bits_ & Bit(reason)) != 0; }
    bool Any() const { return bits_ != 0; }

private:
    static uint8_t Bit(PauseReason reason) { return static_cast<uint8_t>(reason); }
    bool Set(uint8_t bits) {
        if (bits == bits_) return false;
        bits_ = bits;
        return true;
    }
    uint8_t bits_ = 0;
};

}  // namespace engine
