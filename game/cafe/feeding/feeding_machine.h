#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"

class Particles;

namespace Fendrel::Objects {

class FeedingProduct;

// The dessert machine or the coffee machine: a menu of icons above an outlet.
// Fields: `menu`; `outlet`, whose two children are where a product starts and stops; `light`; `products`; `stream`,
// for one that pours; `firstOrderPlace` and `orderPlaceStep`, the right icon's place from guest to guest; `throwBoost`;
// `onTheRight`; `servingInset` and `waitingOutset`, from its edge of the screen; `upY`, `downY`.
class FeedingMachine : public Component {
 public:
  // The product can be tapped.
  Event<> OnProductReady;

  // From beyond its edge of the screen to beside the counter, and back.
  Tween SlideIn();
  Tween SlideOut();
  Tween Rise();
  void Sink();

  // Shows the ordered icon among the first few others.
  void SetActiveOrdersIcons(const std::vector<Vec2>& places, std::string_view order);
  // Switches the icons off, and gives them their colours back.
  void DisableAllProduct();
  // An open menu takes taps.
  void SetActiveListMenu(bool open);
  bool IsMenuOpen() const { return _menuIsOpen; }
  void SetColorActiveIcons(Color color);
  Object& OrderedIcon() const { return *_activeIcons.at(0); }

  void Make(Object& icon);
  // Empty unless one is out.
  Handle<FeedingProduct> Product() const { return _product; }
  void ThrowProduct(Vec2 target, const Action& landed);
  // Takes the product away, with whatever was about to happen to it.
  void ResetOrders();

  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;

  float WaitingX() const;
  void Dispense(std::string_view name);
  void Pour();
  void Offer();
  void Ring();

  Handle<Object> _menu;
  Handle<Object> _outlet;
  Handle<Object> _light;
  Handle<Object> _products;
  Handle<Particles> _stream;
  int _orderPlace = 0;
  int _orderPlaceStep = 0;
  Vec2 _throwBoost{};
  bool _onTheRight = false;
  float _servingInset = 0;
  float _waitingOutset = 0;
  float _upY = 0;
  float _downY = 0;

  // The ordered one first.
  std::vector<Handle<Object>> _activeIcons;
  bool _menuIsOpen = false;
  Handle<FeedingProduct> _product;
  // What happens to the product next.
  Tween _step;
  RoutineHandle _flight;
};

}  // namespace Fendrel::Objects
