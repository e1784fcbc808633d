// The test suite compiles this file twice, to show that the field lists'
// check holds: as it stands it compiles, and with FORGET_A_FIELD the record
// below has a field its list does not name, which must stop the compile. The
// forgotten field sits in the record's tail padding, where its size and
// layout alone would not show it.
#include <cstdint>
#include <tuple>

#include "tools/state_fields.h"

namespace quorvil {

struct Racked {
  Vec2 pos;
  float spin[3];
  int32_t slot;
  bool pocketed;
#ifdef FORGET_A_FIELD
  bool forgotten;
#endif
};

template <>
struct FieldList<Racked> {
  static constexpr std::tuple kFields{
      MakeField("pos", &Racked::pos),
      MakeField("spin", &Racked::spin),
      MakeField("slot", &Racked::slot),
      MakeField("pocketed", &Racked::pocketed),
  };
};

inline constexpr auto kRackedCheck = field_check::kCheck<Racked>;

}  // namespace quorvil
