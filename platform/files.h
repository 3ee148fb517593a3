#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// The same, but nothing also for what is not a plain file or is larger than `most`: a pipe or a device in its place
// neither blocks nor fills the memory.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& file, std::size_t most);

// Writes beside the file, syncs, then renames: a kill or a full disk leaves the old file or the new one.
// Through a link to a plain file it writes where the link points. Makes the folder if need be. Throws an error that
// names the file.
void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);
// The same with the bytes of `from`, a block at a time, so that a file of any size takes little memory. False, and
// nothing written, where `from` is no plain file that can be opened.
bool CopyFileSafely(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes the drafts that a killed WriteFileSafely left in the folder: all of them, or those of the files whose names
// begin with `names`. Those of running processes stay, as a game on a folder that cannot be locked may be writing one.
void RemoveStaleDrafts(const std::filesystem::path& folder, std::string_view names = "");

// Where a link points, when that is a plain file; otherwise the path itself.
std::filesystem::path Followed(const std::filesystem::path& file);

// Makes the folder if need be, and throws unless a file can be made in it.
void RequireWritableFolder(const std::filesystem::path& folder);

// An advisory lock on a file, which is made if need be. It is held while this object lives, or until the process
// ends in any way.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool IsHeld() const { return !_failure; }
  // Only this means that another process holds it: a file system without locks, as a network home may be, fails
  // otherwise.
  bool IsHeldElsewhere() const { return _failure == std::errc::operation_would_block; }
  // Why it is not held.
  std::string Failure() const { return _failure.message(); }

 private:
  int _descriptor;
  std::error_code _failure;
};

}  // namespace platform
