// The quorvil-sim program itself: its exit status, which is how a caller
// learns how a run ended, and what goes to standard output and standard
// error. What a script's lines do and how bad ones are reported is tested
// in-process on the same session (sim_script_errors_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/resource_catalog.h"
#include "tools/sim_process.h"
#include "tools/sim_session.h"

namespace quorvil::sim {
namespace {

using testing::RunSimProcess;
using testing::SimProcess;

TEST(QuorvilSim, PrintsItsDumpsAndEndsWithZero) {
  const std::string script = "seed 7\nstart\nkey 32\nstep 50\ndump\nstep 50\ndump\n# the end\n";
  const SimProcess run = RunSimProcess(script);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::string out, err;
  ASSERT_EQ(RunScriptText(script, EmbeddedResources(), out, err), kStatusDone) << err;
  EXPECT_EQ(run.out, out) << "the program prints exactly what its session dumps";
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2 * 41) << "two dumps of 41 lines";
}

TEST(QuorvilSim, StopsAtABadLineWithStatusTwo) {
  const SimProcess run = RunSimProcess("start\ndump\nkey 37 shift\ndump\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "quorvil-sim: line 3: the only modifier is ctrl: \"key 37 shift\"\n");
  // The first dump stays printed; nothing after the bad line runs.
  EXPECT_TRUE(run.out.starts_with("game ")) << run.out;
  EXPECT_EQ(run.out.find("\ngame "), std::string::npos) << run.out;
  EXPECT_TRUE(run.out.ends_with("\nrepaints 0\n")) << run.out;
}

}  // namespace
}  // namespace quorvil::sim
