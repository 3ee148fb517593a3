// Builds every content file, of the game alone and with the fixtures, and prints each fault with its file and line.

#include <fmt/format.h>

#include <cstdlib>
#include <set>

#include "app/game.h"
#include "engine/content/content.h"
#include "platform/build_facts.h"
#include "tools/harness/fixtures.h"
#include "tools/headless/headless_run.h"

namespace {

std::vector<std::string> FindFaults(bool withFixtures) {
  try {
    RuntimeOptions options{.content = {GameContent()}, .dataFolder = platform::BuildTree() / "check_content.data"};
    RegisterComponents(options.components);
    if (withFixtures) AddFixtures(options);
    const Runtime runtime(std::move(options));
    return Content::FindFaults();
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

}  // namespace

int main() {
  std::set<std::string> faults;
  for (const bool withFixtures : {false, true}) {
    for (std::string& fault : FindFaults(withFixtures)) faults.insert(std::move(fault));
  }
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
