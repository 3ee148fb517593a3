#pragma once

class Tracked;

// The games' own notes on their course. The shipped game writes none of them; what must be seen goes to Log.
namespace Logger {

void Error(const auto& /*msg*/, const Tracked* /*context*/ = nullptr) {}
void Warning(const auto& /*msg*/, const Tracked* /*context*/ = nullptr) {}
void Message(const auto& /*msg*/, const Tracked* /*context*/ = nullptr) {}

}  // namespace Logger
