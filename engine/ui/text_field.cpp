/*
 * Edits a line of text and mirrors it in a label. A click opens the edit; OnUpdate then passes the
 * result of Edited to SetText in each frame, until a key or a press elsewhere closes it and raises
 * EditEnded.
 */
#include "engine/ui/text_field.h"

#include "engine/content/fields.h"
#include "engine/touch/input.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"

namespace {

constexpr std::string_view kCaret = "|";

bool IsDigit(std::string_view character) { return character[0] >= '0' && character[0] <= '9'; }
// Without the cast, bytes from 0x80 up could be negative, and characters beyond ASCII would be
// refused.
bool IsPrintable(std::string_view character) { return static_cast<unsigned char>(character[0]) >= ' '; }

}  // namespace

void TextField::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  RefreshLabel();
  // Listeners get a copy, so that one that calls SetText does not change the string under the
  // others.
  Changed.Raise(std::string(_text));
}

void TextField::SetLabel(Label& label) {
  _label = label;
  RefreshLabel();
}

void TextField::SetMasked(bool masked) {
  _masked = masked;
  RefreshLabel();
}

void TextField::Click() {
  _editing = true;
  RefreshLabel();
  Pressable::Click();
}

void TextField::OnUpdate() {
  if (!_editing) return;
  SetText(Edited());
  const bool pressedElsewhere = Pointer::Pressed() && !IsHeld();
  // Escape keeps what was typed, just as Return does.
  if (pressedElsewhere || Keyboard::Pressed(Key::Return) || Keyboard::Pressed(Key::Escape)) {
    _editing = false;
    RefreshLabel();
    EditEnded.Raise(std::string(_text));
  }
}

// Ends the edit without raising EditEnded.
void TextField::OnSwitchedOff() {
  _editing = false;
  RefreshLabel();
}

std::string TextField::Edited() const {
  std::vector<std::string_view> characters = Utf8Characters(_text);
  if (Keyboard::Pressed(Key::Backspace) && !characters.empty()) characters.pop_back();
  for (const std::string_view typed : Utf8Characters(Keyboard::Typed())) {
    const bool allowed = _digitsOnly ? IsDigit(typed) : IsPrintable(typed);
    // The limit holds back typing only; a longer text set by code is not cut.
    if (allowed && std::ssize(characters) < _limit) characters.push_back(typed);
  }
  std::string text;
  for (const std::string_view character : characters) text += character;
  return text;
}

void TextField::RefreshLabel() {
  if (!_label) return;
  // One star for each character, not for each byte.
  std::string shown = _masked ? std::string(Utf8Characters(_text).size(), '*') : _text;
  if (_editing) shown += kCaret;
  _label->SetText(std::move(shown));
}

void TextField::ListFields(Fields& fields) {
  Pressable::ListFields(fields);
  fields.Optional("label", _label);
  fields.Optional("text", _text);
  fields.Optional("digitsOnly", _digitsOnly);
  fields.Optional("masked", _masked);
  fields.Optional("limit", _limit);
}
