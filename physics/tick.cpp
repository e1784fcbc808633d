/*
 * Advances the simulation by one tick, visiting balls in slot order. Each ball moves by its
 * velocity, takes the pocket tests, then either bounces off a cushion or is tested against higher
 * slots, and is slowed by friction. ballsMoving is cleared before the pass and set again by any
 * ball still faster than the rest threshold.
 */
#include "physics/tick.h"

#include "physics/contact.h"
#include "rules/pocketing.h"

namespace quorvil {

namespace {

constexpr double kRestThreshold = 0.5;
constexpr float kCushionDamping = 0.8f;
constexpr float kRollingFriction = 0.99f;

// Puts the ball back where its update started and moves it from there by the
// reflected velocity, then damps it.
void BounceAcross(const GameState& state, Ball& ball, OutsideRequests& out) {
  RecordEffect(out, EffectCushion, state.impactStrength);
  // Example: prevPos.x 550 with vel.x 10 reaches 560, past 556.5. The ball goes back to 550, moves
  // by -10 to 540, and leaves with -8, then -7.92 after friction.
  ball.pos = ball.prevPos;
  ball.vel.x = -ball.vel.x;
  ball.pos = VecAdd(ball.pos, ball.vel);
  ball.vel = VecScale(ball.vel, kCushionDamping);
}

void BounceAlong(const GameState& state, Ball& ball, OutsideRequests& out) {
  RecordEffect(out, EffectCushion, state.impactStrength);
  ball.pos = ball.prevPos;
  ball.vel.y = -ball.vel.y;
  ball.pos = VecAdd(ball.pos, ball.vel);
  ball.vel = VecScale(ball.vel, kCushionDamping);
}

void TestPockets(GameState& state, int slot, OutsideRequests& out) {
  for (const Pocket& pocket : kPocketTestOrder) {
    Vec2 contactPoint, unusedA, unusedB;
    // TestContact's reach is twice the capture radius, so a centre is captured within 79.8 of a
    // corner pocket or 57 of a side pocket.
    if (TestContact(state.balls[slot].pos, pocket.centre, pocket.captureRadius, contactPoint,
                    unusedA, unusedB)) {
      CaptureBall(state, slot, pocket.number, out);
    }
  }
}

void TestHigherSlots(GameState& state, int i, OutsideRequests& out) {
  for (int j = i + 1; j < kBallCount; ++j) {
    if (state.balls[j].pocketed) continue;
    Vec2 contactPoint, newA, newB;
    if (TestContact(state.balls[i].pos, state.balls[j].pos, table::kBallRadius, contactPoint, newA,
                    newB)) {
      ResolveContact(state, i, j, newA, newB, out);
    }
  }
}

void UpdateBall(GameState& state, int i, OutsideRequests& out) {
  Ball& ball = state.balls[i];
  if (ball.pocketed) return;
  ball.prevPos = ball.pos;
  ball.pos = VecAdd(ball.pos, ball.vel);

  TestPockets(state, i, out);
  // A captured ball skips the rest test, cushions, contacts and friction.
  if (ball.pocketed) return;

  // A slower ball still made its move this tick; only its velocity is zeroed.
  if (VecLength(ball.vel) > kRestThreshold) {
    state.ballsMoving = true;
  } else {
    VecSet(ball.vel, 0.0f, 0.0f);
  }

  // x is checked first, so a ball past both limits bounces only across this tick.
  if (ball.pos.x < -table::kLimitX || ball.pos.x > table::kLimitX) {
    BounceAcross(state, ball, out);
  } else if (ball.pos.y < -table::kLimitY || ball.pos.y > table::kLimitY) {
    BounceAlong(state, ball, out);
  } else {
    // Each pair is tested once, from its lower slot, and only when that ball did not bounce.
    TestHigherSlots(state, i, out);
  }

  ball.vel = VecScale(ball.vel, kRollingFriction);
}

}  // namespace

void TimerTimer(GameState& state, OutsideRequests& out) {
  // Nothing moves until Shoot clears waitingForShot.
  if (state.waitingForShot) return;

  // A cue ball pocketed in the last shot returns to the head spot once a
  // whole tick has passed with nothing moving.
  Ball& cue = state.balls[kCueSlot];
  // ballsMoving still holds the previous tick's value here, since it is cleared only below.
  if (!state.ballsMoving && cue.pocketed) {
    cue.pocketed = false;
    VecSet(cue.pos, table::kHeadSpot.x, table::kHeadSpot.y);
    VecSet(cue.vel, 0.0f, 0.0f);
  }

  state.ballsMoving = false;
  for (int i = 0; i < kBallCount; ++i) UpdateBall(state, i, out);

  RequestRepaint(out);
}

}  // namespace quorvil
