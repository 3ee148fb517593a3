#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Fendrel::Settings {

// What the cafe carries from scene to scene: the running pizza game, and the layout points of the other games.
// Every cafe scene places the template cafe/cafe_setting first. The first copy stays for the whole run, and from then
// on gives each scene's camera a CameraHelper. Fields: the layout points, and `randomCoutClients`.
class CafeSetting : public Component {
 public:
  static constexpr char kNone[] = "NONE";

  // Empty until a cafe scene has placed one.
  static Handle<CafeSetting> Instance();

  // Forgets the pizza game.
  void ReleseCafeSorter();

  void ListFields(Fields& fields) override;

  // The order that is in the kitchen, who gave it, and where they stood.
  std::string pizzaName = kNone;
  std::string spawnClientName = kNone;
  Vec2 clientPos{};
  // The pizza is finished, and the counter is to serve it.
  bool isSpawnClient = false;
  // Those served so far, and how many pizzas that makes.
  std::vector<std::string> lastSpawnClient;
  int coutServicedClients = 0;
  bool endOfGame = false;

  // Feeding. These two list the left chair first.
  std::vector<Vec2> middleTargetPos;
  std::vector<Vec2> targetPosChair;
  // These three list the right chair first.
  std::vector<Vec2> clientSitPos;
  std::vector<Vec2> clientLeavePos;
  std::vector<Vec2> salverTargetPos;
  // The places of the icons in the two menus.
  std::vector<Vec2> dessertOrdersPos;
  std::vector<Vec2> coffeeOrdersPos;

  // Lost things: how many clients come, and the two places in a wish cloud.
  int randomCoutClients = 3;
  std::vector<Vec2> lostThingsPos;
  // Where a client comes from, where it stands, and where things are handed over.
  std::vector<Vec2> targetsPos;

 private:
  void OnCreate() override;
};

}  // namespace Fendrel::Settings
