#include "model/aim.h"

#include "model/random_int.h"

namespace quorvil {

namespace {
constexpr double kHighestPull = 108.3;
constexpr float kHighestPullStored = 108.3f;
// The player's hand is never perfect: the shot leaves up to a degree off
// either way, in steps of a hundredth of a degree, from one draw of 200
// whose middle is the aim itself.
constexpr int32_t kAimErrorSteps = 200;
constexpr float kAimErrorMiddle = 100.0f;
constexpr double kAimErrorStepDeg = 0.01;
}  // namespace

void TurnAim(GameState& state, double step) {
  state.cueAim.angle = static_cast<float>(double(state.cueAim.angle) + step);
}

void ChangePull(GameState& state, float step) {
  float& pull = state.cueAim.pull;
  pull = static_cast<float>(double(pull) + double(step));
  if (step > 0.0f) {
    if (double(pull) > kHighestPull) pull = kHighestPullStored;
  } else if (step < 0.0f) {
    if (!(pull >= 0.0f)) pull = 0.0f;
  }
}

void Shoot(GameState& state) {
  if (state.ballsMoving) return;
  Ball& cue = state.balls[kCueSlot];
  VecSet(cue.vel, 0.0f, state.cueAim.pull);
  const int32_t draw = RandomInt(kAimErrorSteps);
  const float angle = static_cast<float>(double(kAimErrorMiddle - float(draw)) * kAimErrorStepDeg +
                                         double(state.cueAim.angle));
  VecRotateDeg(cue.vel.x, cue.vel.y, angle, cue.vel.x, cue.vel.y);
  state.waitingForShot = false;
}

}  // namespace quorvil
