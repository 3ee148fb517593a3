#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(Folders, FollowTheXdgRules) {
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  setenv("XDG_CACHE_HOME", "relative", 1);
  EXPECT_EQ(UserDataFolder(), "/data/foodstands");
  EXPECT_EQ(UserCacheFolder(), "/home/ann/.cache/foodstands");

  unsetenv("HOME");
  EXPECT_THROW(UserCacheFolder(), std::runtime_error);
}

}  // namespace
}  // namespace platform
