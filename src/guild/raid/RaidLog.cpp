/*
 * Builds a row of fixed widgets once and refills it from a RaidLogRow each time SetInfo is called,
 * so one cell can serve many rows. The hero part is decoded from comma-separated text by HeroOf,
 * and its result alone decides whether the portrait and level or the empty mark is shown.
 */
#include "guild/raid/RaidLog.h"

#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/raid/RaidLogPopup.h"
#include "guild/war/GuildWarHistoryLog.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

RaidLog* RaidLog::Make(GameObject& parent, const std::string& name, int depth) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* cell = root->AddComponent<RaidLog>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  cell->i_objBack = &layerui::MakeSprite("Back", root, {0, 0, 0}, kWidth, kHeight, "list_row",
                                         Color::FromBytes(0x2a, 0x30, 0x48), depth)
                         ->gameObject();
  cell->i_spriteHero = layerui::MakeSprite("Hero", cell->i_objBack, {-250, 8, 0}, 64, 64, "hero", Color::White(),
                                           depth + 1);
  cell->i_labelHero = layerui::MakeLabel("HeroLevel", cell->i_objBack, {-250, -34, 0}, 90, 20, 13, depth + 2, text);
  // Hangs from the root and not from the back, at the hero's place, so the mark and the portrait
  // can be switched independently.
  cell->i_objEmpty = GameObject::Create("Empty", root);
  layerui::MakeSprite("EmptyMark", cell->i_objEmpty, {-250, 0, 0}, 64, 64, "hero_empty",
                      Color::FromBytes(0x40, 0x44, 0x58), depth + 1);
  cell->i_labelDesc = layerui::MakeLabel("Desc", root, {-10, 0, 0}, 380, 80, 16, depth + 2, text);
  cell->i_labelDesc->SetMaxLineCount(3);
  cell->i_labelTime = layerui::MakeLabel("Time", root, {240, 0, 0}, 110, 30, 15, depth + 2,
                                         Color::FromBytes(0xa8, 0xb0, 0xc4));
  return cell;
}

std::optional<HeroInfo> RaidLog::HeroOf(const std::string& heroText) {
  std::vector<std::string> v;
  // Splits on commas and keeps empty values, so positions stay fixed: "5,,7" gives three values.
  // Text without a comma gives one value, the whole text.
  for (std::size_t start = 0;;) {
    const std::size_t at = heroText.find(',', start);
    v.push_back(heroText.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (v.empty() || CUtils::ParseInt(v[0]) == 0) return std::nullopt;
  // A short record is accepted: a position past its end reads as 0.
  auto n = [&v](std::size_t i) { return i < v.size() ? CUtils::ParseInt(v[i]) : 0; };
  // Index 14 must exist before the sub-stats are read, so they are taken together or not at all. A
  // record of 14 values has indexes 12 and 13, yet both are left out.
  const bool subs = v.size() > 14;
  // The record holds experience, not a level: value 2 is turned into the level with the help of
  // value 1.
  return CGameManager::Instance().GenerateHeroInfoData(n(1), CUtils::GetHeroLevelByExp(n(1), n(2)), n(3), n(4), n(5),
                                                       n(6), n(7), true, n(8), n(9), n(10), n(11), subs ? n(12) : 0,
                                                       subs ? v[13] : std::string(), subs ? n(14) : 0);
}

// Sets both sides of the hero switch on each call, because the cell may still show the row it held
// before.
void RaidLog::SetInfo(const RaidLogRow& row) {
  const std::optional<HeroInfo> hero = HeroOf(row.heroText);
  i_objBack->SetActive(true);
  i_spriteHero->gameObject().SetActive(hero.has_value());
  i_labelHero->gameObject().SetActive(hero.has_value());
  i_objEmpty->SetActive(!hero);
  if (hero) {
    i_spriteHero->SetSpriteName(CUtils::GetHeroSkeletonId(*hero, false));
    i_labelHero->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), hero->nLevel));
  }
  i_labelDesc->SetText(row.desc);
  i_labelTime->SetText(GuildWarHistoryLog::EndTimeText(row.date));
}

bool RaidLog::emptyShown() const { return i_objEmpty->activeSelf(); }
std::string RaidLog::descText() const { return i_labelDesc->text(); }
// A hidden label keeps the text of an earlier hero, so its active flag is checked first.
std::string RaidLog::heroText() const {
  return i_labelHero->gameObject().activeSelf() ? i_labelHero->text() : std::string();
}
std::string RaidLog::timeText() const { return i_labelTime->text(); }

}  // namespace guild
