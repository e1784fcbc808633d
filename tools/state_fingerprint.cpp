#include "tools/state_fingerprint.h"

#include <string_view>
#include <type_traits>

#include "tools/state_fields.h"

namespace quorvil::sim {

namespace {

// Fields are copied one by one, never whole records, so the padding between
// them never enters the comparison. Floats are compared by their bits: 0
// and -0 differ, as they may lead to different results. Records go in field
// by field as their lists in tools/state_fields.h name them.
class Fingerprint {
 public:
  explicit Fingerprint(std::string& bytes) : bytes_(bytes) { bytes_.clear(); }

  template <typename T>
  void Add(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& element : value) Add(element);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Add(value.size());
      bytes_ += value;
    } else {
      static_assert(ListedRecord<T>, "the fingerprint takes numbers, arrays, text and listed records");
      VisitFields(value, [this](std::string_view, const auto& field, auto) { Add(field); });
    }
  }

 private:
  std::string& bytes_;
};

}  // namespace

void TakeFingerprint(const Game& game, const HeadlessForm& form, std::string& bytes) {
  Fingerprint print(bytes);
  print.Add(game);
  print.Add(form.title());
  print.Add(form.HelpVisible());
}

}  // namespace quorvil::sim
