#pragma once

#include "engine/runtime.h"

// Adds tests/content and the components of tests/fixtures to a run.
void AddFixtures(RuntimeOptions& options);

void RegisterFixture(void (*add)(Registry&));

// A component that only scenes in tests/content use announces itself in its own file under tests/fixtures:
//
//   const Fixture<PracticeGame> kPracticeGame;
template <class T>
struct Fixture {
  Fixture() {
    RegisterFixture([](Registry& registry) { registry.Add<T>(); });
  }
};
