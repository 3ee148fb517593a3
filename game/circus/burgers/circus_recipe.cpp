/*
 * Turns an order into a list of steps and shows their progress in both the side tab and the order
 * list. Show builds the two from one vector, so an index means the same step in each: bottom bun
 * 0, sauce 1, the ingredients from 2, and the top bun last. The calls that report a finished step
 * must follow that order, since the tab's outline just moves on by one.
 */
#include "game/circus/burgers/circus_recipe.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/core/sound/audio_player.h"

namespace {

// After the bottom bun and the sauce.
constexpr int kFirstIngridientStep = 2;
constexpr float kTickSeconds = 0.8f;

}  // namespace

void CircusRecipe::ListFields(Fields& fields) {
  fields.Required("tab", _tab);
  fields.Required("orderList", _orderList);
  fields.Required("note", _note);
  fields.Required("steps", _steps);
}

void CircusRecipe::Show(const CircusSorterOrder& order) {
  _ingridients = order.ingridients;
  const std::string buns = EnumWord(order.bunsColor);
  std::vector infos{GetInfoByFood(order.foodType, buns + "_bottom"),
                    GetInfoByFood(order.foodType, EnumWord(order.sauce))};
  for (const CircusSorterIngridient each : order.ingridients)
    infos.push_back(GetInfoByFood(order.foodType, EnumWord(each)));
  infos.push_back(GetInfoByFood(order.foodType, buns + "_top"));

  for (const CircusSorterTab::Info& info : infos) {
    Spawn(*_note, _orderList).Child("FoodIcon").Get<Image>().Show(info.icon);
  }
  _tab->Fill(infos);
  _tab->RollOut();
}

const CircusSorterTab::Info& CircusRecipe::GetInfoByFood(CircusSorterFoodType foodType, const std::string& part) const {
  const auto own = _steps.find(EnumWord(foodType) + "_" + part);
  // `at` throws when there is neither a dish's own entry nor a common one.
  return own != _steps.end() ? own->second : _steps.at(part);
}

void CircusRecipe::IngridientDone(CircusSorterIngridient ingridient) {
  // For the second ingredient of the order, this gives step 2 + 1 = 3. The ingredient must be in
  // the order, or the index is that of the top bun.
  StepDone(kFirstIngridientStep + static_cast<int>(std::ranges::find(_ingridients, ingridient) - _ingridients.begin()));
}

void CircusRecipe::TopBunDone() {
  MarkAsDone(_orderList->ChildCount() - 1);
  _tab->RollBack();
}

bool CircusRecipe::IsIngridientRequested(CircusSorterIngridient ingridient) const {
  return CircusSorterOrder::AsIngridient(_tab->GetCurrentInfo().name) == ingridient;
}

void CircusRecipe::StepDone(int step) {
  MarkAsDone(step);
  _tab->MoveOutlineAt(_tab->CurrentIndex() + 1);
}

void CircusRecipe::MarkAsDone(int step) {
  AudioPlayer::Instance().Play("galochka");
  Object& mark = _orderList->Child(step).Child("Image_Mark");
  mark.SetOn(true);
  mark.SetScale(0);
  ScaleTo(mark, 1, kTickSeconds).Ease(Ease::OutElastic);
}
