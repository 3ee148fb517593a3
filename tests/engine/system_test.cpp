/*
 * Fetches from a local server, tries to leave a sealed run and tries to open links that are no web
 * addresses. Downloads are awaited by polling, without stepping the engine.
 */
#include <thread>

#include "engine/system/download.h"
#include "tests/support/engine_test.h"
#include "tests/support/local_server.h"

namespace {

using testing::HasSubstr;

class SystemTest : public EngineTest {
 protected:
  // There is no time limit, so this must not be called on a download that the server stalls.
  static void Finish(const Download& download) {
    while (!download.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST_F(SystemTest, ADownloadArrivesWhileAnotherHangs) {
  LocalServer server;
  server.Stall("/slow");
  server.Serve("/text", "soup");
  const Download slow(server.Url("/slow"));
  const Download text(server.Url("/text"), {{"User-Agent", "Stand"}});
  Finish(text);
  EXPECT_EQ(text.Error(), "");
  EXPECT_EQ(text.Body(), "soup");
  EXPECT_EQ(text.Progress(), 1);
  EXPECT_THAT(server.Requests(), testing::Contains(HasSubstr("User-Agent: Stand")));
  EXPECT_FALSE(slow.IsDone());
  EXPECT_EQ(slow.Body(), "");
}

TEST_F(SystemTest, NothingLeavesASealedRun) {
  const Download download("https://shop.invalid/page");
  Finish(download);
  EXPECT_THAT(download.Error(), HasSubstr("may not leave"));
}

TEST_F(SystemTest, ALinkThatIsNoWebAddressIsNotOpened) {
  // Unsealed, so that the refusal cannot be put down to the seal.
  options.sealed = false;
  Restart();
  for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh"}) {
    // Exactly one line is expected per link, so the previous link's line has to be gone.
    TakeEvents();
    Application::OpenLink(link);
    EXPECT_THAT(LogLines(), testing::ElementsAre(HasSubstr("Cannot open the link"))) << link;
  }
}

}  // namespace
