/*
 * Keeps a bounded text of recent errors and a running count, fed by a log watcher that is
 * installed in OnCreate() and removed in the destructor. Logging threads append through
 * HandleLog() under the mutex, and readers take the same mutex and get copies. Open() builds its
 * view from one such copy.
 */
#include "services/developer/error_log.h"

#include "engine/base/log_watch.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/controls/canvas_constructor.h"
#include "services/text_cut.h"

namespace Mirel {
namespace {

constexpr int kTraceLines = 3;
// An error in every frame must not fill the memory, nor the view.
constexpr std::size_t kLongestList = 16 << 10;
constexpr std::size_t kLongestLine = 500;
constexpr float kMargin = 10;

}  // namespace

// The watcher holds `this`, so it has to go before the mutex and the text are destroyed.
ErrorLog::~ErrorLog() { Log::Watch({}); }

void ErrorLog::OnCreate() {
  Log::Watch([this](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) HandleLog(text);
  });
}

void ErrorLog::HandleLog(std::string_view text) {
  const std::scoped_lock lock(_mutex);
  ++errorsCount;
  int taken = 0;
  for (const std::string& line : Text::Split(text, '\n')) {
    // `taken` is 0 for the message and 1 to 3 for the lines after it; a fifth non-empty line is
    // dropped.
    if (line.empty() || taken > kTraceLines) continue;
    errorsList += (taken++ == 0 ? "-- " : " > ") + FirstCharacters(line, kLongestLine) + "\n";
  }
  // This blank line ends the entry. The trimming below searches for it, so that whole entries go,
  // oldest first.
  errorsList += "\n";
  while (errorsList.size() > kLongestList) errorsList.erase(0, errorsList.find("\n\n") + 2);
}

int ErrorLog::Count() const {
  const std::scoped_lock lock(_mutex);
  return errorsCount;
}

std::string ErrorLog::Entries() const {
  const std::scoped_lock lock(_mutex);
  return errorsList;
}

void ErrorLog::Open(float fontSize) {
  // A copy, so that the mutex is free while the view is built: an error logged on this thread
  // meanwhile would lock it again in HandleLog().
  const std::string entries = Entries();
  Log::Info("Font size = {}", fontSize);
  Log::Info("{}", std::ranges::count(entries, '\n'));

  UiRect& content = CanvasConstructor::AddRectView(Self(), 0);
  Object& view = *content.Self().Parent();
  view.Get<Image>().SetTint(kBlack.WithAlpha(0.9f));
  content.Self().Add<Pressable>().Clicked.Add(view, [&view] { view.Destroy(); });

  Label& label = CanvasConstructor::AddText(content, {.size = Vec2(-2 * kMargin)});
  label.SetBestFit(false);
  label.SetSize(fontSize);
  label.SetAlignment(Align::TopLeft);
  label.SetTint(kWhite);
  label.SetText(entries);
  content.SetSize({0, std::max(label.Layout().Extent().y + 2 * kMargin, Interface::AreaOf(view).Size().y)});
  view.Get<ScrollView>().ScrollTo({0, 0});
}

}  // namespace Mirel
