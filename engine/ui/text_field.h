#pragma once

#include <string>

#include "engine/ui/pressable.h"

class Label;

// One line that the player types after a click on it. Return, Escape or a press elsewhere ends the edit.
// Fields: `label`, `text`, `digitsOnly`, `masked`, `limit` in characters (64), and those of Pressable.
class TextField : public Pressable {
 public:
  Event<const std::string&> Changed;
  Event<const std::string&> EditEnded;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  void SetLabel(Label& label);
  void SetDigitsOnly(bool digitsOnly) { _digitsOnly = digitsOnly; }
  void SetMasked(bool masked);

  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { RefreshLabel(); }
  void OnUpdate() override;
  void OnSwitchedOff() override;
  std::string Edited() const;
  void RefreshLabel();

  Handle<Label> _label;
  std::string _text;
  bool _digitsOnly = false;
  bool _masked = false;
  int _limit = 64;
  bool _editing = false;
};
