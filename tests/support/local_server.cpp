/*
 * Answers HTTP requests on the loopback address with prepared bytes, one connection at a time, on
 * a thread of its own. Tests fill the answers and read the requests while that thread uses both,
 * so _mutex guards them. The thread starts once the port is known and ends when the destructor
 * shuts the listener down.
 */
#include "tests/support/local_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace {

std::string Response(int status, const std::string& body) {
  return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

// Stops early at anything that is not a plain GET, such as the start of an encrypted exchange.
std::string ReadRequest(int connection) {
  std::string request;
  do {
    std::array<char, 4096> block;
    const ssize_t count = read(connection, block.data(), block.size());
    if (count <= 0) break;
    request.append(block.data(), count);
  } while (request.starts_with("GET ") && !request.ends_with("\r\n\r\n"));
  return request;
}

}  // namespace

LocalServer::LocalServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the system picks a free one; getsockname then writes it back into this
  // address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
      getsockname(_listener, generic, &size) != 0) {
    throw std::runtime_error("Cannot start the local server");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] { Run(); });
}

LocalServer::~LocalServer() {
  // Wakes the thread from accept, which then fails and ends Run. The descriptor is closed only
  // after the join, so that its number cannot be reused while the thread still holds it.
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

std::string LocalServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LocalServer::Serve(const std::string& path, const std::string& body, int status) {
  ServeRaw(path, Response(status, body));
}

// Empty bytes make the server take the request and never answer, which lets a test play a stalled
// download.
void LocalServer::ServeRaw(const std::string& path, const std::string& bytes) {
  const std::scoped_lock lock(_mutex);
  _answers[path] = bytes;
}

std::vector<std::string> LocalServer::Requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

void LocalServer::Run() {
  std::vector<int> stalled;
  for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
    const std::string answer = Answer(ReadRequest(connection));
    if (answer.empty()) {
      // Kept open until the server ends, as closing it would give the client an answer of a kind.
      stalled.push_back(connection);
      continue;
    }
    // MSG_NOSIGNAL turns a client that has hung up into an error; a SIGPIPE would end the whole
    // test process.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
  }
  for (const int connection : stalled) close(connection);
}

std::string LocalServer::Answer(const std::string& request) {
  const std::scoped_lock lock(_mutex);
  _requests.push_back(request);
  // From "GET /a?b=1 HTTP/1.1" this takes "/a?b=1". Without any blank, find gives npos, which
  // becomes 0 when 1 is added, so the search stays within the text.
  const std::size_t start = request.find(' ') + 1;
  const std::string target = request.substr(start, request.find(' ', start) - start);
  auto answer = _answers.find(target);
  // An answer for the exact address comes first, then one for the path without its query.
  if (answer == _answers.end()) answer = _answers.find(target.substr(0, target.find('?')));
  return answer == _answers.end() ? Response(404, "") : answer->second;
}
