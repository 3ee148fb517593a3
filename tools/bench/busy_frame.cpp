/*
 * Measures how long one step of the runtime takes in a crowded world that is not drawn. The world
 * is filled with animated characters, shelves of sprites and endless tweens, then stepped frame
 * after frame. The sorted times give a median that is held to a budget and a 99th percentile that
 * is only noted.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "tests/support/temporary_folder.h"
#include "tools/bench/measures.h"
#include "tools/bench/report.h"
#include "tools/bench/stopwatch.h"
#include "tools/headless/headless_run.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kCharacters = 10;
constexpr int kTweens = 200;
constexpr int kFrames = 6000;
constexpr double kBudgetMilliseconds = 0.15;

void AddCharacters() {
  const auto place = std::make_shared<Node::File>("bench", "");
  Template dog;
  Parse(Node{.text = "cast/dog", .file = place}, nullptr, dog);
  for (int i = 0; i < kCharacters; ++i) Spawn(*dog).Get<Animator>().PlayState(i % 2 == 0 ? "walk" : "talk");
}

// Shelves of sprites; every tenth one can be touched.
std::vector<Handle<Sprite>> AddThings() {
  constexpr int kThingsAShelf = 20;
  std::vector<Handle<Sprite>> things;
  Handle<Object> shelf;
  for (int i = 0; i < kObjects; ++i) {
    // Index 0 already makes a shelf, so no thing is created under an empty handle; 2000 things at
    // 20 a shelf make 100 shelves.
    if (i % kThingsAShelf == 0) shelf = World::Create("shelf");
    Object& thing = World::Create("thing", shelf);
    thing.SetPosition({Random::Float(-8, 8), Random::Float(-5, 5)});
    things.emplace_back(thing.Add<Sprite>());
    if (i % 10 == 0) thing.Add<CircleCollider>().SetRadius(0.5f);
  }
  return things;
}

Tween StartTween(Sprite& thing, int kind) {
  // clang-format off
  switch (kind % 5) {
    case 0: return thing.MoveTo(thing, {0, 0}, 2);
    case 1: return thing.ScaleTo(thing, 2, 1);
    case 2: return thing.FadeTo(thing, 0, 1.5f);
    case 3: return thing.PunchTurn(thing, 20, 1);
    default: return thing.MoveAlong(thing, {{1, 2}, {3, 0}, {-2, 1}}, 3, PathShape::Curved);
  }
  // clang-format on
}

std::vector<double> SortedFrameTimes(Runtime& runtime) {
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    const Stopwatch watch;
    runtime.Step(HeadlessRun::kFrameSeconds);
    times.push_back(watch.Seconds() * 1000);
  }
  std::ranges::sort(times);
  return times;
}

}  // namespace

void MeasureBusyFrame(Report& report) {
  // Declared before the runtime, so the folder is removed only after the runtime that uses it is
  // gone.
  const TemporaryFolder data;
  Runtime runtime({.content = {GameContent()}, .dataFolder = data.Path()});
  World::Create("Main Camera").Add<Camera>();
  AddCharacters();
  const std::vector<Handle<Sprite>> things = AddThings();
  // Spreads the tweens evenly: i * 2000 / 200 picks things 0, 10, 20 up to 1990, the same ones
  // that have colliders. Looping forever keeps them from ending during the timed frames.
  for (int i = 0; i < kTweens; ++i) StartTween(*things[i * kObjects / kTweens], i).Loops(kForever, Repeat::Yoyo);

  const std::vector<double> times = SortedFrameTimes(runtime);
  report.Heading(fmt::format("An undrawn frame of {} objects, {} animated characters and {} tweens",
                             World::Objects().size(), kCharacters, Tweens::Count()));
  // Of the 6000 sorted times, the median is the one at index 3000 and the percentile the one at
  // 5940.
  report.AtMost("median", times[times.size() / 2], kBudgetMilliseconds, "ms");
  report.Note("99th percentile", times[times.size() * 99 / 100], "ms");
}
