#pragma once

#include <optional>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Image;

// The end of every mini-game: it records the progress, celebrates, pays if it was asked to, and returns to the map.
// The game's picture is the resource "Game/ScenesImages/<scene>"; a kitchen shows its counter's.
// Fields: `confetti`, `fadeBackground`, `popUpMenu`, `shineOutline`, `stars`, `levelImage`.
class PopUpController : public Component {
 public:
  static PopUpController& Instance();

  // From ShowPopUpMenu until the stars are all shown or the coins are all in, whichever comes first.
  static bool IsShowing();
  // The pop-ups of this run. The rate dialog marks a count that it has used; each pop-up clears the mark.
  static int timesShown();
  static bool rateMeShownOnLastCounter();
  static void SetRateMeShownOnLastCounter(bool shown);

  // Prepares it, unseen, for the active scene.
  void ActivatePopUpMenu(bool payForScene);
  // Sets the time left to 0. The coins are paid only with `payForScene`. Only the first call of a scene counts.
  void ShowPopUpMenu(int starsCount, int moneycount = 0);
  // Hides it and cancels whatever it was about to do.
  void DeactivatePopUpMenu();

  // From ShowPopUpMenu until it is deactivated.
  bool IsOpen() const { return _phase != Phase::Closed; }
  // What the last pop-up was asked to show.
  std::optional<int> StarsAskedFor() const { return _starsAskedFor; }

  void ListFields(Fields& fields) override;

 private:
  enum class Phase { Closed, Opening, ShowingStars, StarsShown, Leaving };

  void OnCreate() override;
  void OnUpdate() override;

  void Open(int stars, int coins);
  void Pay(int coins);
  Routine ShowStars(int count);
  Tween ShowStar(Image& star);
  void OnAllStarsShown();
  void IsAllCoinsRecieve(int count);
  void EndThisScene();

  Handle<Object> _confetti;
  Handle<Image> _fadeBackground;
  Handle<Object> _popUpMenu;
  Handle<Object> _shineOutline;
  std::vector<Handle<Image>> _stars;
  Handle<Image> _levelImage;

  // For a scene that has no picture of its own.
  PictureRef _plainPicture;
  std::optional<int> _starsAskedFor;
  Phase _phase = Phase::Closed;
  bool _payForScene = false;
};
