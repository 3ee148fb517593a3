/*
 * Looks up the three points by name and leaves the taken mark to PointMark, which keeps it on the
 * point object itself, so that copies agree.
 */
#include "game/core/customers/counter_points.h"

#include "game/core/customers/point_mark.h"

CounterPoints::CounterPoints(const Object& holder)
    : _startPoint(holder.Child("Start_point")),
      _finalPoint(holder.Child("Final_point")),
      _endPoint(holder.Child("End_point")) {}

bool CounterPoints::IsFinalPointAvailable() const { return !PointMark::IsEmployed(*_finalPoint); }

void CounterPoints::TakeFinalPoint() { PointMark::Employ(*_finalPoint); }

void CounterPoints::FreeFinalPoint() { PointMark::Release(*_finalPoint); }
