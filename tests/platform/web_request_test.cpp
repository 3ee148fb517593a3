/*
 * Sends real requests to servers started on this machine and checks the body or the reason for
 * failure. Get blocks until a reply is there, polling a WebRequest that works in the background;
 * the last test drops a request halfway instead. Failures are told apart by a piece of the error
 * text, and a failed reply must have an empty body.
 */
#include "platform/web_request.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <memory>

#include "tests/support/local_server.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

WebReply Get(WebQuery query) {
  const WebRequest request(std::move(query));
  while (!request.Reply()) std::this_thread::sleep_for(1ms);
  // Copied out, as the request ends with this function.
  return *request.Reply();
}

TEST(WebRequest, SendsItsHeadersAndReturnsTheBody) {
  LocalServer server;
  server.Serve("/page", "Привет");
  const WebReply reply = Get({.url = server.Url("/page?id=1"), .headers = {{"User-Agent", "Stand"}}});
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, "Привет");
  EXPECT_THAT(server.Requests().at(0), HasSubstr("\r\nUser-Agent: Stand\r\n"));
}

TEST(WebRequest, SaysWhyItFailed) {
  LocalServer server;
  server.Serve("/large", std::string(2000, 'x'));
  server.Stall("/slow");
  // Promises 100 bytes and sends 4; the half that came must not be passed on as a body.
  server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
  server.ServeRaw("/moved", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
  const std::pair<WebQuery, const char*> cases[] = {
      {{.url = server.Url("/missing")}, "404"},
      {{.url = server.Url("/large"), .sizeLimit = 1000}, "too large"},
      {{.url = server.Url("/slow"), .timeLimit = 50ms}, "Timeout"},
      {{.url = server.Url("/cut")}, "partial"},
      {{.url = server.Url("/moved")}, "Unsupported protocol"},
      {{.url = "file:///etc/passwd"}, "Unsupported protocol"},
      {{.url = "http://shop.invalid/"}, "Unsupported protocol"},
      {{.url = "https://127.0.0.1@shop.invalid/", .localOnly = true}, "may not leave"},
      {{.url = server.Url("/"), .headers = {{"A", "1\r\nB: 2"}}}, "line break"},
  };
  for (const auto& [query, reason] : cases) {
    const WebReply reply = Get(query);
    EXPECT_THAT(reply.error, HasSubstr(reason)) << query.url;
    EXPECT_EQ(reply.body, "") << query.url;
  }
}

TEST(WebRequest, RefusesACertificateThatNobodyVouchesFor) {
  const TemporaryFolder folder;
  // The certificate names the right host. The server tells its port, and ends after one connection.
  const std::string command =
      "cd '" + folder.Path().string() +
      "' && exec 2>/dev/null"
      " && openssl req -x509 -newkey ed25519 -nodes -keyout key -out certificate -subj /CN=127.0.0.1"
      " && timeout 60 openssl s_server -accept 127.0.0.1:0 -naccept 1 -www -key key -cert certificate";
  // Closing waits for the command to end; `timeout` and `-naccept 1` bound how long that takes.
  const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(server);
  int port = 0;
  // Port 0 lets the system pick a free one. Lines are read until one names it, and the loop also
  // stops if the output ends.
  for (std::array<char, 200> line{}; port == 0 && std::fgets(line.data(), line.size(), server.get());) {
    std::sscanf(line.data(), "ACCEPT 127.0.0.1:%d", &port);
  }
  ASSERT_NE(port, 0) << "openssl did not start a server";

  const WebReply reply = Get({.url = "https://127.0.0.1:" + std::to_string(port) + "/"});
  EXPECT_THAT(reply.error, HasSubstr("certificate"));
  EXPECT_EQ(reply.body, "");
}

TEST(WebRequest, IsGivenUpWithoutWaitingForTheServer) {
  LocalServer server;
  server.Stall("/slow");
  const auto start = std::chrono::steady_clock::now();
  {
    // The wait below makes sure the server has the request before it is dropped. Finishing within
    // 30 seconds, half the time limit, shows that the destructor did not sit the limit out.
    const WebRequest request({.url = server.Url("/slow"), .timeLimit = 60s});
    while (server.Requests().empty()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(request.Reply(), nullptr);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

}  // namespace
}  // namespace platform
