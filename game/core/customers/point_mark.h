#pragma once

class Object;

// A chair, a place at a counter or a place on a tray says in its name whether it is taken.
namespace PointMark {

bool IsEmployed(const Object& point);
// Throws if it is taken already.
void Employ(Object& point);
void Release(Object& point);

}  // namespace PointMark
