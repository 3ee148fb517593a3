#pragma once

#include "game/circus/burgers/circus_sorter_order.h"
#include "game/circus/burgers/circus_sorter_scene.h"

class Animator;
class CircusCustomer;
class CircusFoodPicture;
class GameHud;

// The burger counter. A customer orders and the game goes to the kitchen; back from there, the child packs the food and
// serves it. Fields: `startPoint`, `endPoint`, `charactersParent`; `props`, animators with the state "touched";
// `cloudsAnimator`; `foodOrdered`, the picture in the cloud; `foodReady`, the one on the counter, with its "Package";
// `finalPackageOffsetDummy`; `heldFoodScale`.
// With `isOnDebug`, the scene opens as if `characterToCall` had ordered `foodType`, `color`, `ingridients` and `sauce`.
class CircusSorterController : public CircusSorterScene {
 public:
  enum class FoodState { None, Waiting, BeingPacked, Packed, Served };

  FoodState Food() const { return _food; }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void SUpdate() override;
  void OnDropped(Object& thing, Handle<Object> target) override;

  void LoadCustomer();
  // Takes it out of those who wait for their turn.
  CircusCustomer& GetCharacter(std::string_view characterName);
  void CallCustomer();
  void ShowOrder();
  void GoToKitchen();
  void SetCloudsActive(bool active);

  void OnFoodPressed();
  void PackFood();
  void OnOrderGiven();
  void OnTimeEnded();
  void GameOver();

  Handle<Object> _startPoint;
  Handle<Object> _endPoint;
  Handle<Object> _charactersParent;
  std::vector<Handle<Animator>> _props;
  Handle<Animator> _cloudsAnimator;
  Handle<CircusFoodPicture> _foodOrdered;
  Handle<CircusFoodPicture> _foodReady;
  Handle<Object> _finalPackageOffsetDummy;
  float _heldFoodScale = 1;

  bool _isOnDebug = false;
  std::string _characterToCall = "Character_Zubby_mama";
  CircusSorterOrder _debugOrder{CircusSorterFoodType::FOOD_HOTDOG,
                                CircusSorterBunsColor::COLOR_BLACK,
                                {CircusSorterIngridient::INGRIDIENT_CABBAGE, CircusSorterIngridient::INGRIDIENT_CHEESE,
                                 CircusSorterIngridient::INGRIDIENT_MUSHROOMS},
                                CircusSorterSauce::SAUCE_KETCHUP};

  Handle<GameHud> _hud;
  CircusKitchenTrip _trip;
  Handle<CircusCustomer> _currentCustomer;
  FoodState _food = FoodState::None;
  Tween _wishAppears;
};
