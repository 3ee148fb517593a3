/*
 * Checks the framework's event class and its helpers for stored values and texts. The event tests
 * let listeners write letters to a shared trace or count their calls, which shows who ran and in
 * what order, even when the list changes during a raise. The helper tests put good and damaged
 * values into the preferences and expect the caller's default, with one log line for a damaged
 * one. TakeEvents comes first where lines are counted, so that earlier ones do not add to them.
 */
#include "engine/system/preferences.h"
#include "framework/core/base/safe_event.h"
#include "framework/core/base/utils.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;

namespace {

// A member function can be named again for Remove and recognised as a duplicate by Add, which a
// fresh lambda cannot.
struct Counter : Tracked {
  void Count() { ++calls; }
  int calls = 0;
};

using SafeEventTest = CoreTest;
using UtilsTest = CoreTest;

TEST_F(SafeEventTest, HoldsAListenerOnceAndDropsOneThatThrows) {
  ExpectError("SafeEvent runtime_error - broken");
  SafeEvent<> event;
  Counter counter;
  event.Add(owner, [&] {
    trace += "x";
    throw std::runtime_error("broken");
  });
  event.Add(counter, &Counter::Count);
  event.Add(counter, &Counter::Count);
  // An empty listener is ignored. If it were held, raising the event would have to call nothing,
  // and the event would not be empty at the end.
  event.Add({});
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(trace, "x");
  EXPECT_EQ(counter.calls, 2);
  event.Remove(counter, &Counter::Count);
  EXPECT_FALSE(event);
}

TEST_F(SafeEventTest, ListenersMayChangeTheEventWhileItIsRaised) {
  SafeEvent<> event;
  Counter removed;
  event.Add(owner, [&] {
    event.Remove(removed, &Counter::Count);
    event.Add(owner, [&] {
      trace += "b";
      event.Add(owner, [&] { trace += "c"; });
    });
  });
  event.Add(removed, &Counter::Count);
  // Two listeners are held at the start, and two calls are made. The one that writes "b" comes in
  // where the removed one stood and still runs, while the one that writes "c" would be a third and
  // waits for the next raise.
  event.Invoke();
  EXPECT_EQ(removed.calls, 0);
  EXPECT_EQ(trace, "b");

  event.Clear();
  event.Add(owner, [&] { event.Add(removed, &Counter::Count); });
  event.InvokeAndClear();
  EXPECT_EQ(removed.calls, 0);
  // What is added during the raise survives the clearing, uncalled; the listener that added it is
  // gone.
  EXPECT_EQ(event.Count(), 1);
}

TEST_F(UtilsTest, ATimeStampSurvivesARestartAndAges) {
  EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true));
  Utils::SetCurrentTimeToPref("stamp");
  Step();
  KillAndRestart();
  EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));

  // 1 January 2020.
  Preferences::SetText("stamp", std::to_string(INT64_MIN + 637'134'336'000'000'000));
  // The stored number counts units of 100 ns from the year 1: 737,424 days × 864,000,000,000.
  // INT64_MIN sets the top bit beside it, so a valid stamp is negative and the reader has to strip
  // that bit.
  const std::chrono::sys_days then = std::chrono::year(2020) / 1 / 1;
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() - then).count();
  // The default is the opposite of the expected answer, so a stamp that failed to parse could not
  // pass. The margins of a day or two absorb time zones and midnight.
  EXPECT_TRUE(Utils::HasTimePassed("stamp", static_cast<int>(days) - 1, false));
  EXPECT_FALSE(Utils::HasTimePassed("stamp", static_cast<int>(days) + 2, true));
  // This many days in units of 100 ns is about 1.9e21, beyond 64 bits, and must not wrap round
  // into a time that has passed.
  EXPECT_FALSE(Utils::HasTimePassed("stamp", INT32_MAX, true));
}

TEST_F(UtilsTest, ABadTimeStampGivesTheDefaultAndOneLine) {
  for (const std::string& text : {std::string("soon"), std::string("12x"), std::string("-1"), std::string(9999, '9')}) {
    Preferences::SetText("stamp", text);
    TakeEvents();
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true));
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, false));
  }
}

TEST_F(UtilsTest, AStoredNumberOfAnotherTypeGivesTheFallbackAndOneLine) {
  StartWithPreferences(R"({"zero": 0, "half": 0.5, "word": "loud"})");
  TakeEvents();
  EXPECT_EQ(Utils::StoredInt("zero", 7), 0);
  EXPECT_EQ(Utils::StoredInt("absent", 7), 7);
  EXPECT_EQ(Utils::StoredFloat("zero", 7), 0);
  EXPECT_EQ(Utils::StoredFloat("half", 7), 0.5f);
  EXPECT_THAT(LogLines(), testing::IsEmpty());
  // A fraction is not rounded to an integer: it is refused just as a word is.
  for (const char* key : {"half", "word"}) {
    TakeEvents();
    EXPECT_EQ(Utils::StoredInt(key, 7), 7) << key;
    EXPECT_EQ(LogLines().size(), 1u) << key;
  }
  TakeEvents();
  EXPECT_EQ(Utils::StoredFloat("word", 7), 7);
  EXPECT_THAT(LogLines(), testing::ElementsAre(testing::HasSubstr("\"word\" is not a number")));
}

TEST_F(UtilsTest, ReadsTexts) {
  // Numeric entities are removed, not decoded, which leaves two spaces where the first one stood.
  // One without its semicolon stays as text.
  EXPECT_EQ(Utils::UnencodeHtml("Tom &#38; Ann&#39;&#x73;!"), "Tom  Ann!");
  EXPECT_EQ(Utils::UnencodeHtml("a; &#1;b &#2 c"), "a; b &#2 c");
  EXPECT_EQ(Utils::ToEnum("mainmenu", Scenes::None), Scenes::MainMenu);
  EXPECT_EQ(Utils::ToEnum("26", Scenes::None), Scenes::LevelSelection);
  EXPECT_EQ(Utils::ToEnum("", Scenes::Jukebox), Scenes::Jukebox);
}

}  // namespace
