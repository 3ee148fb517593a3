#pragma once

#include "game/forest/finder/forest_finder_base.h"

// The older, plainer forest finder, for a forest of ForestParts whose things are named in lower case.
class MainForestFinder : public ForestFinderBase {
 public:
  MainForestFinder();

 private:
  float Drift() const override;
  void OnPressed() override;
  Handle<FindItemObject> TypeNamedIn(std::string_view name, FindItems& types) const override;
  void Wobble(Object& object) override;
  float Announce(std::string_view line) override;
  void Remark(std::string_view line) override;
  int SetStarsCount(int foundObjectsCount, int targetObjectsCount) const override;
};
