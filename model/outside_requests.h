// What the game's operations ask of the world outside, in the order they
// ask: the sounds their events make and the repaints they want. An
// operation appends to a record its caller owns; the window's handlers
// deliver it after every operation and choose each sound as they do. The
// operations never reach the window or the sound player themselves.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvil {

enum Effect : int32_t { EffectBallHit = 0, EffectCushion = 1, EffectPocket = 3 };

// A sound an event made, with the strength of the last contact at that
// moment: a ball hit sounds the louder the harder it was.
struct SoundEffect {
  Effect effect;
  float strength;
};

struct OutsideRequests {
  std::vector<SoundEffect> sounds;
  int32_t repaints = 0;  // each request counted; the window folds them
};

inline void RecordEffect(OutsideRequests& out, Effect effect, float strength) {
  out.sounds.push_back({effect, strength});
}

// Asks for the table to be drawn again.
inline void RequestRepaint(OutsideRequests& out) { ++out.repaints; }

}  // namespace quorvil
