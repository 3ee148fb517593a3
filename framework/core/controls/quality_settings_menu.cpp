/*
 * Shows the quality level as a name and a bar, and restores the stored one at creation. SetLevel
 * shows and stores a choice at once, but QualityLevels receives it when the menu is switched off.
 * Switching on starts again from the current level.
 */
#include "framework/core/controls/quality_settings_menu.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/system/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/base/utils.h"
#include "framework/core/controls/pointer_click_handler.h"
#include "framework/core/controls/quality_levels.h"

namespace Mirel {
namespace {

constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

}  // namespace

void QualitySettingsMenu::OnCreate() {
  // With nothing stored, the fallback leaves the level as it was.
  QualityLevels::Set(Utils::StoredInt(settingLevelPref, QualityLevels::Current()));
  increaseLevel->OnClick({*this, &QualitySettingsMenu::IncreaseLevel});
  decreaseLevel->OnClick({*this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnSwitchedOn() { SetLevel(QualityLevels::Current()); }

void QualitySettingsMenu::OnSwitchedOff() { QualityLevels::Set(_targetLevel); }

void QualitySettingsMenu::SetLevel(int level) {
  // The limit keeps the index valid for GetLevelName, where at() throws beyond the last name.
  _targetLevel = std::clamp(level, 0, QualityLevels::kHighest);
  // Levels run from 0 to 3, so level 1 gives 1/3 and level 3 gives 1. Without the cast, the
  // whole-number division would give 0 for each level below the highest.
  const float share = static_cast<float>(_targetLevel) / QualityLevels::kHighest;
  fillProgress->SetAnchors({fillProgress->Anchors().min, {share, 1}});
  levelName->SetText(GetLevelName(_targetLevel));
  Preferences::SetInt(settingLevelPref, _targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return std::string(QualityLevels::kNames.at(level)); }

void QualitySettingsMenu::ListFields(Fields& fields) {
  fields.Required("levelName", levelName);
  fields.Required("fillProgress", fillProgress);
  fields.Required("increaseLevel", increaseLevel);
  fields.Required("decreaseLevel", decreaseLevel);
}

}  // namespace Mirel
