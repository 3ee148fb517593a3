#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/settings/language.h"

class Label;

namespace Mirel::Localization {

// Keeps its object's Label in the current language.
class LocalizedLabel : public Component {
 protected:
  virtual std::string Translate(const Label& label) = 0;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void Refresh(Languages::Language lang);
};

// Shows one of the standard texts. Fields: `alias`.
class LanguageText : public LocalizedLabel {
 public:
  enum class AliasNames { play_btn };
  BOOST_DESCRIBE_NESTED_ENUM(AliasNames, play_btn)

  void ListFields(Fields& fields) override;

 private:
  std::string Translate(const Label& label) override;

  AliasNames _alias = AliasNames::play_btn;
};

// Shows the text of any key. Fields: `text_key`, `defaultValue` (the label's own text).
class LanguageTextKey : public LocalizedLabel {
 public:
  void ListFields(Fields& fields) override;

 private:
  std::string Translate(const Label& label) override;

  std::string _textKey;
  std::string _defaultValue;
};

}  // namespace Mirel::Localization
