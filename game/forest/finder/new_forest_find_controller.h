#pragma once

#include "game/forest/finder/forest_finder_base.h"
#include "game/forest/forest_birds.h"

// The forest's finding game, with bushes to shake, an owl and birdsong. The forest's parts are below its object, and a
// ForestCatalogue is on it. Fields: `fallingCollider`, which a dropped berry lands on, and those of ForestFinderBase.
class NewForestFindController : public ForestFinderBase {
 public:
  NewForestFindController();

  void SetColliderPosition(Vec2 value) { _fallingCollider->SetPosition(value); }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  float Drift() const override;
  void OnPressed() override;
  Handle<FindItemObject> TypeNamedIn(std::string_view name, FindItems& types) const override;
  void OnForestThingTouched() override;
  void Wobble(Object& object) override;
  void OnFlightBegun() override;
  void OnTypeFound() override;
  float Announce(std::string_view line) override;
  void Remark(std::string_view line) override;
  int SetStarsCount(int foundObjectsCount, int targetObjectsCount) const override;

  void StartleOwl(Collider& owl);

  Handle<Object> _fallingCollider;
  ForestBirds _birds;
};
