#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "framework/core/controls/pointer_click_base.h"

namespace Mirel {

// Publishes the clicks on its object. No fields.
class PointerClickHandler : public PointerClickBase {
 public:
  // The object's own; one is added if there is none.
  static PointerClickHandler& Of(Object& object) {
    const Handle<PointerClickHandler> own = object.Find<PointerClickHandler>();
    return own ? *own : object.Add<PointerClickHandler>();
  }

  PointerClickHandler& OnClick(Callback<> listener) {
    click.Add(std::move(listener));
    return *this;
  }
  void Click() override { click.Raise(); }

  Event<> click;
};

}  // namespace Mirel
