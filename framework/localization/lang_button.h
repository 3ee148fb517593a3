#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "framework/core/settings/language.h"

class Label;

namespace Mirel::Localization {

// Shows the current language's flag on its object's Image. Fields: `lang_array` (flags, named like their languages),
// `language_text` (a Label for the name), `parentSettings` (hidden if the game offers only one language).
class LangButton : public Component {
 public:
  void SetSprite(Languages::Language lang);
  // Null, with an error line, if there is no such flag.
  PictureRef GetLangSprite(Languages::Language lang) const;
  // In that language itself.
  static std::string GetLangText(Languages::Language lang);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;

  std::vector<PictureRef> _langArray;
  std::map<Languages::Language, PictureRef> _langIcons;
  Handle<Object> _parentSettings;
  Handle<Label> _languageText;
};

}  // namespace Mirel::Localization
