/*
 * Drains patience by frame time, whatever the frame rate.
 */
#include "game/core/customers/patience.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/frame.h"

namespace {

constexpr float kTimeMultyplayer = 50;

}  // namespace

void Patience::DecreesePatience() {
  // At a rate of 0.001, a frame of 0.02 seconds costs 0.001 * 0.02 * 50 = 0.001.
  _patienceAmount = std::max(_patienceAmount - _patienceDecValue * Frame::Delta() * kTimeMultyplayer, 0.f);
}

void Patience::UpdatePatience(Object& progressLine) const {
  progressLine.SetScale({_patienceAmount, progressLine.Scale().y});
}
