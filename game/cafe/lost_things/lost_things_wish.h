#pragma once

#include <vector>

#include "engine/scene/object.h"

class Animator;

namespace Fendrel::Objects {

// The two things that a guest has lost, and the cloud that shows them. They leave the stock for good, so that nobody
// asks for what has been given away.
// Fields: `cloud`, `holder`; `always`, two places in the stock for a guest who does not draw.
class LostThingsWish : public Component {
 public:
  void InitClientsLostThings(Object& stock, Object& usedThings);
  // The cloud's copies of what is still missing, in the order of the wish.
  const std::vector<Handle<Object>>& Missing() const { return _thingsCloudContainer; }
  // The one among them that looks like this thing, if any.
  Handle<Object> Matching(const Object& thing) const;

  void Show();
  // Returns the seconds that it takes.
  float Hide();
  // Puts a tick on a missing thing, and then puts it away.
  void TickOff(Object& cloudThing, const Action& then);
  void PutAllAway();

  void ListFields(Fields& fields) override;

 private:
  void DeactivationLostThing(Object& cloudThing);

  Handle<Animator> _cloud;
  Handle<Object> _lostThingsHolder;
  std::vector<int> _always;

  Handle<Object> _usedThings;
  std::vector<Handle<Object>> _thingsCloudContainer;
};

}  // namespace Fendrel::Objects
