#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

// The kitchen's side panel: it lists the steps of the dish and outlines the one that is due. Its child "Grid_Food"
// holds "Image_Outline" and "Item_Prefab", the model of an entry, with a "FoodIcon" and a "Text".
class CircusSorterTab : public Component {
 public:
  // The name is English, and is also the key of its translation.
  struct Info {
    std::string name;
    PictureRef icon;

    void ListFields(Fields& fields);
  };

  // Once. The first entry is outlined.
  void Fill(const std::vector<Info>& infos);
  void RollOut();
  void RollBack();

  // An index outside the list is ignored.
  void MoveOutlineAt(int index);
  void MoveOutlineAt(int index, Ease ease, float duration);
  int CurrentIndex() const { return _currentIndex; }
  const Info& GetCurrentInfo() const { return _items.at(_currentIndex).info; }

 private:
  struct Item {
    Handle<Object> object;
    Info info;
  };

  Object& Outline() const;

  std::vector<Item> _items;
  int _currentIndex = 0;
  Tween _roll;
  Tween _outlineMove;
};
