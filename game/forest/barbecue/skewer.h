#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// A skewer, with the pieces and the sauce on it. Its origin is the grip. Its children are the places
// "ingredientpoint...", "skewerpoint" beyond the tip, "smoke", and a layer of sauce points for each sauce.
class BarbecueSkewer : public Component {
 public:
  // How many places a piece takes: the digit in its name. Throws if there is none.
  static int PlacesFor(const Object& piece);

  Tween FlyTo(Vec2 point);
  void SetTouchable(bool touchable);
  bool IsTouchable() const;

  // Flies the piece over the tip to the first free places.
  void Thread(Object& piece, Action landed);
  void Fry();
  void StartSteaming();

  // Lets the points of that sauce be rubbed.
  void OpenSauce(const std::string& sauce);
  // Colours the point, if it is one. True once the sauce is all spread.
  bool Rub(const Object& touched);

  void SetOrderSkewerBeforeCustomer();
  void SetOrderSkewerAfterCustomer(int pawOrder);
  // Sends the pieces back raw, wipes the sauce, and goes to the end of the row in the stand, untouchable.
  void ClearSkewer();

 private:
  // Where an object lay before it was used.
  struct Home {
    Handle<Object> object;
    Handle<Object> parent;
    Vec2 position{};
    Vec2 scale{};
    float turn = 0;

    static Home Of(Object& object);
    void Return() const;
  };

  void OnCreate() override;
  // The stick at `order`, the pieces above it, and all else above them.
  void Stack(int order);

  Home _home;
  std::vector<Home> _pieces;
  std::vector<Handle<Object>> _places;
  int _placesTaken = 0;
  Handle<Object> _sauceOnSkever;
};
