#pragma once

namespace Fendrel::Objects {

// The two halves of an order, as they are served.
enum class Course { Dessert, Coffee };

constexpr Course OtherThan(Course course) { return course == Course::Dessert ? Course::Coffee : Course::Dessert; }

}  // namespace Fendrel::Objects
