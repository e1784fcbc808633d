// One list of the fields of the game's records, for the code that must see
// every one of them: quorvil-sim's dump and the fingerprint by which it
// folds repeated events. Each record's list names every field of the record,
// and the build checks it: a field added to a record but not named in its
// list stops the compile at that record's check below.
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/game.h"
#include "model/game_state.h"
#include "model/vec2.h"

namespace quorvil {

// What the dump and the fingerprint make of a field.
enum class FieldUse {
  // `dump` prints it as name=value on its record's line.
  Printed,
  // `dump` prints it on lines of its own: the records under the state, the
  // shot list, the orientations, the score line.
  PrintedApart,
  // Not printed (the dump's lines have no place for it), but an event that
  // changes it is no repeat: it is part of the fingerprint.
  Unprinted,
};

template <class Record, class Member>
struct Field {
  std::string_view name;  // the name `dump` prints, where it prints one
  Member Record::*member;
  FieldUse use;
};

template <class Record, class Member>
constexpr Field<Record, Member> MakeField(std::string_view name, Member Record::*member,
                                          FieldUse use = FieldUse::Printed) {
  return {name, member, use};
}

// The list of a record's fields; specialised for each record below.
template <class Record>
struct FieldList;

template <class Record>
concept ListedRecord = requires { FieldList<std::remove_const_t<Record>>::kFields; };

template <class Record>
constexpr std::size_t kListedFields = std::tuple_size_v<std::remove_const_t<decltype(FieldList<Record>::kFields)>>;

// The use of a field as a constant the visitors can branch on with
// `if constexpr`, so each branch sees only the types it can take.
template <FieldUse kUse>
using UseOf = std::integral_constant<FieldUse, kUse>;

// Calls visit(name, value, use) for every field of `record`, in the list's
// order; the values are const when the record is.
template <ListedRecord Record, class Visitor>
constexpr void VisitFields(Record& record, Visitor&& visit) {
  using List = FieldList<std::remove_const_t<Record>>;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (visit(std::get<I>(List::kFields).name, record.*std::get<I>(List::kFields).member,
           UseOf<std::get<I>(List::kFields).use>{}),
     ...);
  }(std::make_index_sequence<kListedFields<std::remove_const_t<Record>>>{});
}

namespace field_check {

// Binds `record` to exactly N names. A structured binding must name every
// field of the record, so this compiles only while the record has exactly as
// many fields as its list names. A record that fails here has a field its
// list does not name: add it to the list (or remove one listed twice).
template <std::size_t N, class Record>
void BindsExactly(Record& r) {
  // clang-format off
  if constexpr (N == 1) { [[maybe_unused]] auto& [a] = r; }
  else if constexpr (N == 2) { [[maybe_unused]] auto& [a, b] = r; }
  else if constexpr (N == 3) { [[maybe_unused]] auto& [a, b, c] = r; }
  else if constexpr (N == 4) { [[maybe_unused]] auto& [a, b, c, d] = r; }
  else if constexpr (N == 5) { [[maybe_unused]] auto& [a, b, c, d, e] = r; }
  else if constexpr (N == 6) { [[maybe_unused]] auto& [a, b, c, d, e, f] = r; }
  else if constexpr (N == 7) { [[maybe_unused]] auto& [a, b, c, d, e, f, g] = r; }
  else if constexpr (N == 8) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h] = r; }
  else if constexpr (N == 9) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i] = r; }
  else if constexpr (N == 10) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j] = r; }
  else if constexpr (N == 11) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k] = r; }
  else if constexpr (N == 12) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l] = r; }
  else if constexpr (N == 13) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = r; }
  else if constexpr (N == 14) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = r; }
  else if constexpr (N == 15) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = r; }
  else if constexpr (N == 16) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = r; }
  else if constexpr (N == 17) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q] = r; }
  else if constexpr (N == 18) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s] = r; }
  else if constexpr (N == 19) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t] = r; }
  else if constexpr (N == 20) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t, u] = r; }
  else if constexpr (N == 21) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t, u, v] = r; }
  else if constexpr (N == 22) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t, u, v, w] = r; }
  else if constexpr (N == 23) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t, u, v, w, x] = r; }
  else if constexpr (N == 24) { [[maybe_unused]] auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, s, t, u, v, w, x, y] = r; }
  else static_assert(N == 0, "a record of more than 24 fields: add a line above");
  // clang-format on
}

template <class A, class B>
constexpr bool SameMember(const A& a, const B& b) {
  if constexpr (std::is_same_v<decltype(a.member), decltype(b.member)>) {
    return a.member == b.member;
  } else {
    return false;
  }
}

// No field is named twice, so the count above cannot hide a missing one.
template <class Record>
constexpr bool NamesEachFieldOnce() {
  return std::apply([](const auto&... field) {
    return ([&](const auto& one) { return (int(SameMember(one, field)) + ...) == 1; }(field) && ...);
  }, FieldList<Record>::kFields);
}

// Taking the address makes the compiler instantiate the binding.
template <class Record>
inline constexpr void (*kCheck)(Record&) = &BindsExactly<kListedFields<Record>, Record>;

}  // namespace field_check

// Records are listed in the order the dump prints their fields.

template <>
struct FieldList<Vec2> {
  static constexpr std::tuple kFields{
      MakeField("x", &Vec2::x),
      MakeField("y", &Vec2::y),
  };
};

template <>
struct FieldList<Ball> {
  static constexpr std::tuple kFields{
      MakeField("kind", &Ball::kind),
      MakeField("pocketed", &Ball::pocketed),
      MakeField("pos", &Ball::pos),
      MakeField("vel", &Ball::vel),
      MakeField("prev", &Ball::prevPos),
      MakeField("orient", &Ball::orientation, FieldUse::PrintedApart),
      MakeField("colour", &Ball::colour, FieldUse::Unprinted),
  };
};

template <>
struct FieldList<Player> {
  static constexpr std::tuple kFields{
      MakeField("points", &Player::points),
      MakeField("group", &Player::group),
      MakeField("blackPocket", &Player::blackPocket),
      MakeField("blackPotted", &Player::blackPotted),
  };
};

template <>
struct FieldList<CueAim> {
  static constexpr std::tuple kFields{
      MakeField("angle", &CueAim::angle),
      MakeField("pull", &CueAim::pull),
  };
};

template <>
struct FieldList<GameState> {
  static constexpr std::tuple kFields{
      MakeField("currentPlayer", &GameState::currentPlayer),
      MakeField("ballsMoving", &GameState::ballsMoving),
      MakeField("wasMoving", &GameState::wasMoving),
      MakeField("waitingForShot", &GameState::waitingForShot),
      MakeField("soundOn", &GameState::soundOn),
      MakeField("impactStrength", &GameState::impactStrength),
      MakeField("lastPocket", &GameState::lastPocket),
      MakeField("firstPocketed", &GameState::firstPocketed),
      MakeField("trayCount", &GameState::trayCount),
      MakeField("count", &GameState::shotPocketedCount, FieldUse::PrintedApart),
      MakeField("slots", &GameState::shotPocketed, FieldUse::PrintedApart),
      MakeField("aim", &GameState::cueAim, FieldUse::PrintedApart),
      MakeField("player", &GameState::players, FieldUse::PrintedApart),
      MakeField("ball", &GameState::balls, FieldUse::PrintedApart),
      MakeField("score", &GameState::scoreLine, FieldUse::PrintedApart),
  };
};

template <>
struct FieldList<ViewFields> {
  static constexpr std::tuple kFields{
      MakeField("tilt", &ViewFields::viewTilt),
      MakeField("spin", &ViewFields::viewSpin),
      MakeField("panX", &ViewFields::panX),
      MakeField("panY", &ViewFields::panY),
      MakeField("distance", &ViewFields::viewDistance),
  };
};

template <>
struct FieldList<Game> {
  static constexpr std::tuple kFields{
      MakeField("game", &Game::state, FieldUse::PrintedApart),
      MakeField("view", &Game::view, FieldUse::PrintedApart),
      MakeField("lastMouseX", &Game::lastMouseX, FieldUse::Unprinted),
      MakeField("lastMouseY", &Game::lastMouseY, FieldUse::Unprinted),
  };
};

namespace field_check {
static_assert(NamesEachFieldOnce<Vec2>() && NamesEachFieldOnce<Ball>() &&
              NamesEachFieldOnce<Player>() && NamesEachFieldOnce<CueAim>() && NamesEachFieldOnce<GameState>() &&
              NamesEachFieldOnce<ViewFields>() && NamesEachFieldOnce<Game>());
inline constexpr auto kVec2 = kCheck<Vec2>;
inline constexpr auto kBall = kCheck<Ball>;
inline constexpr auto kPlayer = kCheck<Player>;
inline constexpr auto kCueAim = kCheck<CueAim>;
inline constexpr auto kGameState = kCheck<GameState>;
inline constexpr auto kViewFields = kCheck<ViewFields>;
inline constexpr auto kGame = kCheck<Game>;
}  // namespace field_check

}  // namespace quorvil
