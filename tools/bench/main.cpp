// Measures an undrawn frame of a busy scene, and fails if it is over its budget. Use the release build.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "platform/build_facts.h"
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
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(HeadlessRun::kFrameSeconds);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times;
}

}  // namespace

int main() {
  Runtime runtime({.content = {GameContent()}, .dataFolder = platform::BuildTree() / "bench.data"});
  World::Create("Main Camera").Add<Camera>();
  AddCharacters();
  const std::vector<Handle<Sprite>> things = AddThings();
  for (int i = 0; i < kTweens; ++i) StartTween(*things[i * kObjects / kTweens], i).Loops(kForever, Repeat::Yoyo);

  const std::vector<double> times = SortedFrameTimes(runtime);
  const double median = times[times.size() / 2];
  fmt::print("{} objects, {} animated characters, {} tweens\n", World::Objects().size(), kCharacters, Tweens::Count());
  fmt::print("an undrawn frame: median {:.3f} ms, 99th percentile {:.3f} ms; the budget is {} ms\n", median,
             times[times.size() * 99 / 100], kBudgetMilliseconds);
  return median <= kBudgetMilliseconds ? EXIT_SUCCESS : EXIT_FAILURE;
}
