#include "tools/harness/fixtures.h"

#include "tools/headless/headless_run.h"

namespace {

// Filled before main, and constant from then on.
std::vector<void (*)(Registry&)>& Fixtures() {
  static std::vector<void (*)(Registry&)> fixtures;
  return fixtures;
}

}  // namespace

void RegisterFixture(void (*add)(Registry&)) { Fixtures().push_back(add); }

void AddFixtures(RuntimeOptions& options) {
  options.content.push_back(TestContent());
  for (const auto add : Fixtures()) add(options.components);
}
