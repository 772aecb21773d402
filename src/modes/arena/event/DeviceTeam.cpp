/*
 * Keeps a six-slot team as text in the device's settings, one entry per account and prefix. Save
 * writes the ids joined by bars, and Load checks every owned id again, since a hero may have gone
 * in between.
 */
#include "modes/arena/event/DeviceTeam.h"

#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"

namespace modes {

// Prefix "E_A_TEAM" and user 42 give "E_A_TEAM_0_42". The prefix is part of the format text, so it
// must hold no braces.
std::string DeviceTeam::Key(const std::string& prefix) {
  return engine::ui::Format(prefix + "_{1}_{0}", CUserData::Instance().userInfoData.nUserId, 0);
}

std::vector<int> DeviceTeam::Load(const std::string& prefix, bool keepNegative) {
  const std::string key = Key(prefix);
  const std::string text = engine::StoredSettings::Current().GetString(key, kDefault);
  // The parts are views into the text, which must outlive them.
  std::vector<std::string_view> parts = OpponentTeamText::Cut(text, '|');
  if (parts.size() < kSlots) {
    engine::log::Info("arena", "the stored team " + key + " is no list of six slots; it reads as the empty team");
    parts = OpponentTeamText::Cut(kDefault, '|');
  }
  std::vector<int> ids(kSlots, 0);
  for (int i = 0; i < kSlots; ++i) {
    const int id = CUtils::ParseInt(parts[i]);
    if (id > 0) {
      ids[i] = CUtils::IsExistHero(id);
      if (ids[i] == 0)
        engine::log::Info("arena", key + " slot " + std::to_string(i) + ": hero " + std::string(parts[i]) +
                                       " is no longer owned");
    } else if (id < 0 && keepNegative) {
      ids[i] = id;
    }
  }
  return ids;
}

// Always writes six parts: missing slots become 0, surplus ids are dropped.
void DeviceTeam::Save(const std::string& prefix, const std::vector<int>& ids) {
  std::string text;
  for (int i = 0; i < kSlots; ++i) {
    if (i) text += '|';
    text += std::to_string(i < static_cast<int>(ids.size()) ? ids[i] : 0);
  }
  engine::StoredSettings::Current().SetString(Key(prefix), text);
}

}  // namespace modes
