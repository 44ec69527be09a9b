#pragma once

// Where the committed files that tests and benchmarks read are. The paths are compiled into
// one small file (fixtures.cpp), not into every test: an absolute path on a compile's command
// line makes that compile new to ccache in every clone.
#include <string>
#include <string_view>

namespace stablematch::testing {

// The folder of the committed fixtures: the one the build found, or the one that
// STABLEMATCH_FIXTURES in the environment names when the tests run from a copy elsewhere
// (the permission tests run as a user who may not reach the source tree).
[[nodiscard]] std::string fixturesFolder();

// A committed fixture by its file name: fixture("cycling_8.txt").
[[nodiscard]] std::string fixture(std::string_view name);

// The manual's folder (docs/), for the tests that compare the code with it.
[[nodiscard]] std::string docsFolder();

} // namespace stablematch::testing
