#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

  bool Read(std::string& bytes) const {
    for (std::array<char, 16384> block;;) {
      const ssize_t count = read(_descriptor, block.data(), block.size());
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(block.data(), count);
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

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const OpenFile source(file, O_RDONLY);
  std::string bytes;
  if (!source.IsOpen() || !source.Read(bytes)) return std::nullopt;
  return bytes;
}

void WriteFileSafely(const fs::path& file, std::string_view bytes) {
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  // The process id keeps two running games from writing into each other's draft.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
  const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!out.IsOpen() || !out.Write(bytes) || !out.Sync() || rename(draft.c_str(), file.c_str()) != 0) {
    const int reason = errno;
    unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
  }
  // The rename itself survives a power cut only once the folder is synced.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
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

}  // namespace platform
