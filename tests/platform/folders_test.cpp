/*
 * Checks through the environment which folder UserDataFolder gives, and that it throws when no
 * absolute path is left.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(Folders, FollowTheXdgRules) {
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(UserDataFolder(), "/data/foodstands");
  // A relative path counts as unset.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(UserDataFolder(), "/home/ann/.local/share/foodstands");

  unsetenv("HOME");
  EXPECT_THROW(UserDataFolder(), std::runtime_error);
}

}  // namespace
}  // namespace platform
