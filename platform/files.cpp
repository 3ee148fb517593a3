#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <functional>
#include <limits>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (IsOpen()) close(_descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return _descriptor >= 0; }
  bool Sync() const { return fsync(_descriptor) == 0; }

  bool IsPlain() const {
    struct stat facts{};
    return fstat(_descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
  }

  // False also once there are more than `most` bytes.
  bool Read(std::string& bytes, std::size_t most = std::numeric_limits<std::size_t>::max()) const {
    for (std::array<char, 16384> block;;) {
      const ssize_t count = read(_descriptor, block.data(), block.size());
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(block.data(), count);
      if (bytes.size() > most) return false;
    }
  }

  bool CopyTo(const OpenFile& out) const {
    for (std::array<char, 16384> block;;) {
      const ssize_t count = read(_descriptor, block.data(), block.size());
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0 && !out.Write({block.data(), static_cast<std::size_t>(count)})) return false;
    }
  }

  bool Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

 private:
  int _descriptor;
};

// Fills a draft beside the file, syncs it, then renames it over the file: a kill or a full disk leaves the old file or
// the new one. Throws an error that names the file.
void WriteThroughDraft(const fs::path& written, const std::function<bool(const OpenFile&)>& fill) {
  // A file linked into a synced folder must stay linked.
  const fs::path file = Followed(written);
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  // The process id keeps two running games from writing into each other's draft.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
  const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!out.IsOpen() || !fill(out) || !out.Sync() || rename(draft.c_str(), file.c_str()) != 0) {
    const int reason = errno;
    unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
  }
  // The rename itself survives a power cut only once the folder is synced.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const OpenFile source(file, O_RDONLY);
  std::string bytes;
  if (!source.IsOpen() || !source.Read(bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadPlainFile(const fs::path& file, std::size_t most) {
  // Without O_NONBLOCK, opening a pipe waits for a writer.
  const OpenFile source(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  std::string bytes;
  if (!source.IsOpen() || !source.IsPlain() || !source.Read(bytes, most)) return std::nullopt;
  return bytes;
}

void WriteFileSafely(const fs::path& written, std::string_view bytes) {
  WriteThroughDraft(written, [&](const OpenFile& out) { return out.Write(bytes); });
}

bool CopyFileSafely(const fs::path& from, const fs::path& to) {
  const OpenFile source(from, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!source.IsOpen() || !source.IsPlain()) return false;
  WriteThroughDraft(to, [&](const OpenFile& out) { return source.CopyTo(out); });
  return true;
}

void RemoveStaleDrafts(const fs::path& folder, std::string_view names) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(names) || !name.ends_with(".new")) continue;
    // NAME.PID.new
    const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot == 0) continue;
    const std::string_view digits = stem.substr(dot + 1);
    pid_t process = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (fault != std::errc() || end != digits.data() + digits.size() || process <= 0) continue;
    const bool isRunning = kill(process, 0) == 0 || errno != ESRCH;
    if (!isRunning) fs::remove(entry.path(), error);
  }
}

fs::path Followed(const fs::path& file) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(file, error)) || !fs::is_regular_file(fs::status(file, error))) return file;
  fs::path followed = fs::canonical(file, error);
  return error ? file : followed;
}

void RequireWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) {
    const fs::path probe = folder / ".writable";
    if (const OpenFile file(probe, O_WRONLY | O_CREAT); !file.IsOpen()) error.assign(errno, std::generic_category());
    unlink(probe.c_str());
  }
  if (error) throw std::system_error(error, "Cannot write to the folder " + folder.string());
}

FileLock::FileLock(const fs::path& file) : _descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  // A lock needs no leave to write, which a file left by another user, as one start with sudo leaves it, refuses.
  if (_descriptor < 0) _descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) != 0) _failure.assign(errno, std::generic_category());
}

FileLock::~FileLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace platform
