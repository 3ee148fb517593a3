/*
 * Gives each tracked object a slot whose generation tells a living target from a gone one, and
 * words the errors about them.
 */
#include "engine/base/handle.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/text.h"

std::vector<Tracked::Slot> Tracked::_slots;
std::vector<std::uint32_t> Tracked::_freeSlots;

Tracked::Tracked() {
  if (_freeSlots.empty()) {
    _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
    _slots.emplace_back();
  }
  const std::uint32_t slot = _freeSlots.back();
  _freeSlots.pop_back();
  _slots[slot].target = this;
  // Generations start at 1, so an empty handle's 0 does not match a new slot.
  _id = {slot, _slots[slot].generation};
}

Tracked::~Tracked() {
  // The raised generation keeps old handles from resolving to the slot's next user.
  _slots[_id.slot] = {nullptr, _id.generation + 1};
  _freeSlots.push_back(_id.slot);
}

std::string Tracked::Describe() const { return Text::TypeName(typeid(*this)); }

void Tracked::ThrowGone(const std::type_info& type) {
  throw std::logic_error("a handle to " + Text::TypeName(type) + " was used while empty, or after its target was gone");
}

void LogEscaped(Tracked::Id culprit, const std::exception& error) {
  // The callback may have destroyed its culprit, hence the lookup by id.
  const Tracked* tracked = Tracked::Resolve(culprit);
  Log::Error("{}: {}", tracked ? tracked->Describe() : "something destroyed since", error.what());
}
