#include "tools/state_dump.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <type_traits>

#include "tools/state_fields.h"

namespace quorvil::sim {

namespace {

// Number formatting through to_chars, which writes what printf writes in
// the "C" locale: "%.9g" for a float, "%.17g" for a double. Both precisions
// read back to the same bits.
class LineWriter {
 public:
  explicit LineWriter(std::string& text) : text_(text) {}

  LineWriter& Text(std::string_view s) {
    text_ += s;
    return *this;
  }
  LineWriter& Int(int64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text_.append(buffer, end);
    return *this;
  }
  LineWriter& Unsigned(uint64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text_.append(buffer, end);
    return *this;
  }
  LineWriter& Flag(bool value) { return Text(value ? "1" : "0"); }
  LineWriter& Single(float value) { return Real(double(value), 9); }
  LineWriter& Double(double value) { return Real(value, 17); }
  LineWriter& Point(Vec2 v) { return Single(v.x).Text(",").Single(v.y); }
  // A field's value, in the form its type takes.
  template <class T>
  LineWriter& Value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return Flag(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return Single(value);
    } else if constexpr (std::is_same_v<T, double>) {
      return Double(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return Point(value);
    } else {
      static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "the dump prints no such field on a line");
      return Int(value);
    }
  }
  LineWriter& End() { return Text("\n"); }

 private:
  LineWriter& Real(double value, int precision) {
    char buffer[40];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision).ptr;
    text_.append(buffer, end);
    return *this;
  }

  std::string& text_;
};

void WriteShotList(LineWriter& line, const GameState& state) {
  line.Text("shot count=").Int(state.shotPocketedCount).Text(" slots=");
  // `place` lets a script pocket more balls than a game holds; the count is
  // printed as it is, but no entry beyond the list is read.
  const int32_t listed = std::clamp<int32_t>(state.shotPocketedCount, 0, kShotListSize);
  for (int32_t i = 0; i < listed; ++i) {
    if (i > 0) line.Text(",");
    line.Int(state.shotPocketed[i]);
  }
  line.End();
}

// Each field the record's list marks as printed on the record's line, as
// " name=value" in the list's order.
template <class Record>
LineWriter& WriteFieldsOnLine(LineWriter& line, const Record& record) {
  VisitFields(record, [&line](std::string_view name, const auto& value, auto use) {
    if constexpr (use == FieldUse::Printed) line.Text(" ").Text(name).Text("=").Value(value);
  });
  return line;
}

}  // namespace

std::string FormatStateLines(const Game& game, const HeadlessForm& form) {
  const GameState& state = game.state;
  std::string text;
  LineWriter line(text);
  WriteFieldsOnLine(line.Text("game"), state).End();
  WriteShotList(line, state);
  WriteFieldsOnLine(line.Text("aim"), state.cueAim).End();
  for (int i = 0; i < 2; ++i) WriteFieldsOnLine(line.Text("player ").Int(i), state.players[i]).End();
  WriteFieldsOnLine(line.Text("view"), game.view).Text(" help=").Flag(form.HelpVisible()).End();
  for (int slot = 0; slot < kBallCount; ++slot) {
    WriteFieldsOnLine(line.Text("ball ").Int(slot), state.balls[slot]).End();
  }
  for (int slot = 0; slot < kBallCount; ++slot) {
    line.Text("orient ").Int(slot);
    for (const double element : state.balls[slot].orientation) line.Text(" ").Double(element);
    line.End();
  }
  line.Text("score \"").Text(state.scoreLine).Text("\"").End();
  return text;
}

void WriteDump(const Game& game, const HeadlessForm& form, const SoundRecorder& sounds, const TextOut& out) {
  out(FormatStateLines(game, form));
  out("sounds ");
  sounds.WriteNames(out);
  std::string last = "\nrepaints ";
  LineWriter(last).Unsigned(form.repaints()).End();
  out(last);
}

}  // namespace quorvil::sim
