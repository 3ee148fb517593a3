#include "game/core/customers/counter_points.h"

#include <stdexcept>

#include "engine/base/text.h"

namespace {

constexpr char kTaken[] = "_employed";

}  // namespace

CounterPoints::CounterPoints(const Object& holder)
    : _startPoint(holder.Child("Start_point")),
      _finalPoint(holder.Child("Final_point")),
      _endPoint(holder.Child("End_point")) {}

bool CounterPoints::IsFinalPointAvailable() const { return !Text::Contains(_finalPoint->Name(), kTaken); }

void CounterPoints::TakeFinalPoint() {
  if (!IsFinalPointAvailable()) throw std::logic_error("Point already employed");
  _finalPoint->SetName(_finalPoint->Name() + kTaken);
}

void CounterPoints::FreeFinalPoint() {
  const std::string& name = _finalPoint->Name();
  _finalPoint->SetName(name.substr(0, name.find(kTaken)));
}
