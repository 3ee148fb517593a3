#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/png_reader.h"
#include "platform/texture.h"

namespace platform {
namespace {

// Decoding is most of the work of loading a picture, and a scene brings a hundred at once.
constexpr unsigned kMostReaders = 3;

class Reads {
 public:
  Reads(std::span<const std::filesystem::path> files, std::size_t budget)
      : _files(files), _budget(budget), _reads(files.size()), _bytes(files.size()) {}

  // Run on each reading thread.
  void ReadAll() {
    for (std::size_t index = Take(); index < _files.size(); index = Take()) {
      TextureRead read = Read(index);
      const std::scoped_lock lock(_mutex);
      _reads[index] = std::move(read);
      _ready.push_back(index);
      _changed.notify_all();
    }
  }

  // Hands the reads on as they come.
  void UseAll(const std::function<void(std::size_t, TextureRead&)>& use) {
    for (std::size_t used = 0; used < _files.size(); ++used) {
      std::unique_lock lock(_mutex);
      _changed.wait(lock, [this] { return !_ready.empty(); });
      const std::size_t index = _ready.back();
      _ready.pop_back();
      std::optional<TextureRead> read = std::exchange(_reads[index], std::nullopt);
      lock.unlock();
      use(index, *read);
      read.reset();
      lock.lock();
      _reserved -= _bytes[index];
      _changed.notify_all();
    }
  }

  // Lets the readers finish at once, without reading the rest.
  void Stop() {
    const std::scoped_lock lock(_mutex);
    _next = _files.size();
    _stopped = true;
    _changed.notify_all();
  }

 private:
  std::size_t Take() {
    const std::scoped_lock lock(_mutex);
    return _next < _files.size() ? _next++ : _files.size();
  }

  TextureRead Read(std::size_t index) {
    try {
      PngReader reader(_files[index]);
      Reserve(index, TexturePixels::BytesFor(reader.Size()));
      return TexturePixels(reader);
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  }

  // A picture larger than the budget is read when nothing else waits.
  void Reserve(std::size_t index, std::size_t bytes) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _stopped || _reserved == 0 || _reserved + bytes <= _budget; });
    _reserved += bytes;
    _bytes[index] = bytes;
  }

  std::span<const std::filesystem::path> _files;
  std::size_t _budget;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::size_t _next = 0;
  std::size_t _reserved = 0;
  std::vector<std::optional<TextureRead>> _reads;
  std::vector<std::size_t> _ready;
  std::vector<std::size_t> _bytes;
  bool _stopped = false;
};

}  // namespace

template <class T>
void* SystemPages<T>::MapPages(std::size_t bytes) {
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

template <class T>
void SystemPages<T>::UnmapPages(void* pages, std::size_t bytes) {
  munmap(pages, bytes);
}

template struct SystemPages<Rgba>;

void ReadTextures(std::span<const std::filesystem::path> files, std::size_t budget,
                  const std::function<void(std::size_t, TextureRead&)>& use) {
  Reads reads(files, budget);
  std::vector<std::jthread> readers(std::clamp<std::size_t>(files.size(), 0, kMostReaders));
  for (std::jthread& reader : readers) reader = std::jthread([&reads] { reads.ReadAll(); });
  try {
    reads.UseAll(use);
  } catch (...) {
    reads.Stop();
    throw;
  }
}

}  // namespace platform
