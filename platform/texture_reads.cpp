#include <sys/mman.h>

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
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

// The files whose read was given up and has not ended, in the whole program: a new read of one would only hang beside
// the first, and be waited for once more.
class HungFiles {
 public:
  static void Add(const std::filesystem::path& file) { Change(file, 1); }
  static void Remove(const std::filesystem::path& file) { Change(file, -1); }
  static bool Holds(const std::filesystem::path& file) {
    const std::scoped_lock lock(Mutex());
    return Counts().contains(file);
  }

 private:
  static void Change(const std::filesystem::path& file, int change) {
    const std::scoped_lock lock(Mutex());
    int& count = Counts()[file];
    count += change;
    if (count == 0) Counts().erase(file);
  }
  // Never destroyed: a reader whose read hung may end as the program exits, after its statics would be gone.
  static std::mutex& Mutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
  }
  static std::map<std::filesystem::path, int>& Counts() {
    static auto* counts = new std::map<std::filesystem::path, int>;
    return *counts;
  }
};

class TextureReader::Reads {
 public:
  Reads(std::vector<std::filesystem::path> files, std::size_t budget, std::chrono::milliseconds patience)
      : _files(std::move(files)),
        _budget(budget),
        _patience(patience),
        _reads(_files.size()),
        _bytes(_files.size()),
        _due(_files.size()),
        _givenUp(_files.size()) {
    for (std::size_t index = 0; index < _files.size(); ++index) {
      if (!HungFiles::Holds(_files[index])) continue;
      _reads[index] = fmt::format("Cannot read {}: an earlier read of it still hangs.", _files[index].string());
      _ready.push_back(index);
    }
    _order = LargestFirst(_files, _ready);
  }

  // Run on each reading thread.
  void ReadAll() {
    for (std::size_t index = Take(); index < _files.size(); index = Take()) {
      TextureRead read = Read(index);
      const std::scoped_lock lock(_mutex);
      if (_givenUp[index]) {
        // Too late: it has been handed on as unread.
        _reserved -= std::exchange(_bytes[index], 0);
        HungFiles::Remove(_files[index]);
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
        // A read that begins to wait while this one sleeps is due a patience from now at the earliest.
        const Deadline next = std::min({until, GiveUpStuckReads(), std::chrono::steady_clock::now() + _patience});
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

  std::size_t Count() const { return _order.size(); }

  // Lets the readers finish at once, without reading the rest.
  void Stop() {
    const std::scoped_lock lock(_mutex);
    _next = _order.size();
    _stopped = true;
    _changed.notify_all();
  }

 private:
  std::size_t Take() {
    const std::scoped_lock lock(_mutex);
    if (_next == _order.size()) return _files.size();
    return _order[_next++];
  }

  // The clock of a read runs only while it waits for its file, and starts again at each wait: a read that is slow
  // because the machine is busy, or waits for the budget, is never given up.
  void Waits(std::size_t index, bool waiting) {
    const std::scoped_lock lock(_mutex);
    if (_givenUp[index]) return;
    _due[index] = waiting ? std::optional(std::chrono::steady_clock::now() + _patience) : std::nullopt;
  }

  // A wait for a file that outlasts the patience, such as one of a named pipe or of a network file that stalls, is
  // handed on as a read that failed; its reader goes on waiting, and what it reads is dropped. Returns when the next
  // wait in hand is due.
  Deadline GiveUpStuckReads() {
    const Deadline now = std::chrono::steady_clock::now();
    Deadline next = Deadline::max();
    for (std::size_t index = 0; index < _due.size(); ++index) {
      if (!_due[index]) continue;
      if (*_due[index] > now) {
        next = std::min(next, *_due[index]);
        continue;
      }
      _due[index].reset();
      _givenUp[index] = true;
      HungFiles::Add(_files[index]);
      _reserved -= std::exchange(_bytes[index], 0);
      _reads[index] = fmt::format("Cannot read {}: it gave nothing for {:g} seconds.", _files[index].string(),
                                  std::chrono::duration<double>(_patience).count());
      _ready.push_back(index);
      // Its pixels no longer count against the budget.
      _changed.notify_all();
    }
    return next;
  }

  // The largest first, while nothing waits for the GPU: the small ones then fill the gaps, and no large one is left
  // to be read alone at the end. Those already `settled` are left out.
  static std::vector<std::size_t> LargestFirst(const std::vector<std::filesystem::path>& files,
                                               const std::vector<std::size_t>& settled) {
    std::vector<std::uintmax_t> sizes;
    for (const std::filesystem::path& file : files) {
      std::error_code unknown;
      sizes.push_back(std::filesystem::file_size(file, unknown));
      if (unknown) sizes.back() = 0;
    }
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < files.size(); ++index) {
      if (std::ranges::find(settled, index) == settled.end()) order.push_back(index);
    }
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index]; });
    return order;
  }

  TextureRead Read(std::size_t index) {
    try {
      PngReader reader(_files[index], [this, index](bool waiting) { Waits(index, waiting); });
      if (!Reserve(index, TexturePixels::BytesFor(reader.Size()))) return std::string("not read");
      return TexturePixels(reader);
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  }

  // A picture larger than the budget is read when nothing else waits. False once the reads have been stopped, or
  // this one given up.
  bool Reserve(std::size_t index, std::size_t bytes) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _stopped || _givenUp[index] || _reserved == 0 || _reserved + bytes <= _budget; });
    if (_stopped || _givenUp[index]) return false;
    _reserved += bytes;
    _bytes[index] = bytes;
    return true;
  }

  std::vector<std::filesystem::path> _files;
  std::size_t _budget;
  std::chrono::milliseconds _patience;
  std::mutex _mutex;
  std::condition_variable _changed;
  // The files to read, in the order of reading.
  std::vector<std::size_t> _order;
  std::size_t _next = 0;
  // Handed on, which only the calling thread counts.
  std::size_t _used = 0;
  std::size_t _reserved = 0;
  std::vector<std::optional<TextureRead>> _reads;
  std::vector<std::size_t> _ready;
  std::vector<std::size_t> _bytes;
  // When each read that waits for its file is to be given up.
  std::vector<std::optional<Deadline>> _due;
  std::vector<bool> _givenUp;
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
                             std::chrono::milliseconds patience)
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
