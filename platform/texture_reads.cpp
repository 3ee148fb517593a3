#include <sys/mman.h>

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/png_reader.h"
#include "platform/texture.h"

namespace platform {
namespace {

// Decoding is most of the work of loading a picture, and a scene brings a hundred at once. The readers leave a core to
// the thread that hands their pictures to the GPU; on a busy machine more of them get a fairer share of the rest.
constexpr unsigned kMostReaders = 8;

std::size_t ReadersFor(std::size_t files) {
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 2U);
  return std::min<std::size_t>({files, kMostReaders, cores - 1});
}

}  // namespace

class TextureReader::Reads {
 public:
  Reads(std::vector<std::filesystem::path> files, std::size_t budget, std::chrono::seconds patience)
      : _files(std::move(files)),
        _order(LargestFirst(_files)),
        _budget(budget),
        _patience(patience),
        _reads(_files.size()),
        _bytes(_files.size()),
        _due(_files.size()) {}

  // Run on each reading thread.
  void ReadAll() {
    for (std::size_t index = Take(); index < _files.size(); index = Take()) {
      TextureRead read = Read(index);
      const std::scoped_lock lock(_mutex);
      if (!std::exchange(_due[index], std::nullopt)) {
        // Too late: it has been handed on as unread.
        _reserved -= std::exchange(_bytes[index], 0);
      } else {
        _reads[index] = std::move(read);
        _ready.push_back(index);
      }
      _changed.notify_all();
    }
  }

  bool HandOn(const Use& use, Deadline until) {
    for (; _used < _files.size(); ++_used) {
      std::unique_lock lock(_mutex);
      while (_ready.empty()) {
        const Deadline next = std::min(until, GiveUpLateReads());
        if (!_ready.empty()) break;
        if (std::chrono::steady_clock::now() >= until) return false;
        _changed.wait_until(lock, next);
      }
      const std::size_t index = _ready.back();
      _ready.pop_back();
      std::optional<TextureRead> read = std::exchange(_reads[index], std::nullopt);
      lock.unlock();
      use(index, *read);
      read.reset();
      lock.lock();
      _reserved -= std::exchange(_bytes[index], 0);
      _changed.notify_all();
    }
    return true;
  }

  std::size_t Count() const { return _files.size(); }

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
    if (_next == _files.size()) return _files.size();
    const std::size_t index = _order[_next++];
    _due[index] = std::chrono::steady_clock::now() + _patience;
    return index;
  }

  // A read that outlasts its time, such as one of a named pipe or of a network file that stalls, is handed on as one
  // that failed; its reader goes on waiting, and what it reads is dropped. Returns when the next read in hand is due.
  Deadline GiveUpLateReads() {
    const Deadline now = std::chrono::steady_clock::now();
    Deadline next = Deadline::max();
    for (std::size_t index = 0; index < _due.size(); ++index) {
      if (!_due[index]) continue;
      if (*_due[index] > now) {
        next = std::min(next, *_due[index]);
        continue;
      }
      _due[index].reset();
      _reserved -= std::exchange(_bytes[index], 0);
      _reads[index] = fmt::format("It was not read within {} seconds.", _patience.count());
      _ready.push_back(index);
      // Its pixels no longer count against the budget.
      _changed.notify_all();
    }
    return next;
  }

  // The largest first, while nothing waits for the GPU: the small ones then fill the gaps, and no large one is left
  // to be read alone at the end.
  static std::vector<std::size_t> LargestFirst(const std::vector<std::filesystem::path>& files) {
    std::vector<std::uintmax_t> sizes;
    for (const std::filesystem::path& file : files) {
      std::error_code unknown;
      sizes.push_back(std::filesystem::file_size(file, unknown));
      if (unknown) sizes.back() = 0;
    }
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index]; });
    return order;
  }

  TextureRead Read(std::size_t index) {
    try {
      PngReader reader(_files[index]);
      if (!Reserve(index, TexturePixels::BytesFor(reader.Size()))) return std::string("not read");
      return TexturePixels(reader);
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  }

  // A picture larger than the budget is read when nothing else waits. False once the reads have been stopped.
  bool Reserve(std::size_t index, std::size_t bytes) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _stopped || _reserved == 0 || _reserved + bytes <= _budget; });
    _reserved += bytes;
    _bytes[index] = bytes;
    return !_stopped;
  }

  std::vector<std::filesystem::path> _files;
  std::vector<std::size_t> _order;
  std::size_t _budget;
  std::chrono::seconds _patience;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::size_t _next = 0;
  // Handed on, which only the calling thread counts.
  std::size_t _used = 0;
  std::size_t _reserved = 0;
  std::vector<std::optional<TextureRead>> _reads;
  std::vector<std::size_t> _ready;
  std::vector<std::size_t> _bytes;
  // When each read in hand is to be given up.
  std::vector<std::optional<Deadline>> _due;
  bool _stopped = false;
};

template <class T>
void* SystemPages<T>::MapPages(std::size_t bytes) {
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  // A large picture's pixels then take a few hundred times fewer faults as they are first written; a hint only.
  madvise(pages, bytes, MADV_HUGEPAGE);
  return pages;
}

template <class T>
void SystemPages<T>::UnmapPages(void* pages, std::size_t bytes) {
  munmap(pages, bytes);
}

template struct SystemPages<Rgba>;

TextureReader::TextureReader(std::vector<std::filesystem::path> files, std::size_t budget,
                             std::chrono::seconds patience)
    : _reads(std::make_shared<Reads>(std::move(files), budget, patience)) {
  for (std::size_t reader = 0; reader < ReadersFor(_reads->Count()); ++reader) {
    // Each keeps the reads that it fills, so that it can be left to finish alone.
    std::thread([reads = _reads] { reads->ReadAll(); }).detach();
  }
}

TextureReader::~TextureReader() {
  // Each reader ends after the read in its hands, which may never end: the program does not wait for them.
  _reads->Stop();
}

bool TextureReader::HandOn(const Use& use, Deadline until) { return _reads->HandOn(use, until); }

}  // namespace platform
