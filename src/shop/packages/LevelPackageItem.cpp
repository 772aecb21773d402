/*
 * Turns four constant reward tables into the rows of the level-package tiles. MakeLevelPackageRows
 * reads the table of its row kind, builds one row per step, stores the step's level in the row and
 * calls SetInfo. From then on the level links the row to its table: the reward getters look the
 * step up by it, and SetInfo compares it with the player's level. Rows keep no purchase state, so
 * SetInfo has to run again after a purchase or a level-up to update the done mark.
 */
#include "shop/packages/LevelPackageItem.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// The reward steps of the four level packages: level, gems, second reward.
const LevelPackageRule kStartup{"BEGINNER",
                                "START_UP_PACKAGE_INFO_2",
                                "START_UP_PACKAGE_INFO_1",
                                false,
                                {{0, 300, ""},
                                 {15, 50, ""},
                                 {20, 100, ""},
                                 {25, 125, ""},
                                 {30, 150, ""},
                                 {35, 175, ""},
                                 {40, 200, ""},
                                 {45, 200, ""},
                                 {50, 200, ""}}};
// With two slots on, the steps after the first name a second reward. At level 45, "P24_30" puts
// item 24 with x30 in the first slot, and the 150 gems go to the second. The empty code at level 0
// hides the first slot.
const LevelPackageRule kMaster{"MASTER",
                               "HIGHLEVEL_PACKAGE_INFO_2",
                               "HIGHLEVEL_PACKAGE_INFO_1",
                               true,
                               {{0, 500, ""},
                                {45, 150, "P24_30"},
                                {50, 150, "P13_20"},
                                {55, 150, "P3_30"},
                                {60, 150, "P24_50"},
                                {65, 200, "P13_30"},
                                {70, 200, "P3_80"},
                                {75, 250, "P24_100"},
                                {80, 250, "P13_100"}}};
// Eleven steps fill the two columns with six and five rows. A table of more than twelve would put
// row 12 on top of row 6.
const LevelPackageRule kMaster2{"MASTER_2",
                                "HIGHLEVEL_PACKAGE_INFO_2",
                                "HIGHLEVEL_PACKAGE_INFO_1",
                                false,
                                {{0, 1000, ""},
                                 {82, 150, ""},
                                 {84, 150, ""},
                                 {86, 200, ""},
                                 {88, 200, ""},
                                 {90, 250, ""},
                                 {92, 250, ""},
                                 {94, 300, ""},
                                 {96, 300, ""},
                                 {98, 350, ""},
                                 {100, 350, ""}}};
const LevelPackageRule kMaster3{"MASTER_3",
                                "HIGHLEVEL_PACKAGE_INFO_2",
                                "HIGHLEVEL_PACKAGE_INFO_1",
                                true,
                                {{0, 1000, ""},
                                 {101, 150, "P49_1"},
                                 {102, 150, "P44_1"},
                                 {103, 150, "P49_1"},
                                 {104, 150, "P44_1"},
                                 {105, 150, "P49_1"},
                                 {106, 150, "P45_1"},
                                 {107, 150, "P49_1"},
                                 {108, 150, "P45_1"},
                                 {109, 150, "P49_1"},
                                 {110, 150, "P46_1"}}};

// Matches the exact level, not the highest step reached: in the beginner table 20 finds 100 gems
// and 21 finds null. Levels must be unique within a table, since the first match wins. The pointer
// leads into the rule itself and is valid as long as the rule is.
const LevelPackageReward* StepOf(const LevelPackageRule& rule, int level) {
  for (const auto& r : rule.rewards)
    if (r.level == level) return &r;
  return nullptr;
}

// "<id>_<n>" after the code's letter: the id and the count; 0 for a part that is missing.
std::pair<int, int> IdAndCount(const std::string& code) {
  // Needs a non-empty code, because substr(1) throws on an empty string; SetReward returns earlier
  // for one. "P24_30" is cut to "24_30" and gives {24, 30}, while "P24" gives {24, 0}.
  const std::string rest = code.substr(1);
  const auto at = rest.find('_');
  if (at == std::string::npos) return {CUtils::ParseInt(rest), 0};
  return {CUtils::ParseInt(rest.substr(0, at)), CUtils::ParseInt(rest.substr(at + 1))};
}

}  // namespace

// The rule is static so that MakeLevelPackageRows can read it from the type before a row exists;
// the virtual Rule hands the same table to the base class's methods.
const LevelPackageRule& StartupPackageItem::TheRule() { return kStartup; }
const LevelPackageRule& MasterPackageItem::TheRule() { return kMaster; }
const LevelPackageRule& Master2PackageItem::TheRule() { return kMaster2; }
const LevelPackageRule& Master3PackageItem::TheRule() { return kMaster3; }

int LevelPackageItem::GetReward() const {
  const auto* step = StepOf(Rule(), m_nLevel);
  return step ? step->gems : 0;
}

std::string LevelPackageItem::GetSecondReward() const {
  const auto* step = StepOf(Rule(), m_nLevel);
  return step ? step->second : std::string();
}

// Treats the icon's parent as the slot and switches it as a whole, so icon and count vanish
// together. This relies on the icon having a slot object of its own, as Item1 and Item2 are in the
// two-slot rows.
void LevelPackageItem::SetReward(const std::string& code, engine::ui::Sprite* icon, engine::ui::Label* count) {
  if (!icon || !count) return;
  GameObject* slot = icon->gameObject().transform().parent() ? &icon->gameObject().transform().parent()->gameObject()
                                                             : nullptr;
  if (code.empty()) {
    if (slot) slot->SetActive(false);
    count->SetText("");
    return;
  }
  if (slot) slot->SetActive(true);
  // The first letter picks the kind: C, G and F carry a plain count, while J and P carry an id and
  // a count. Another letter shows the slot but leaves icon and count as they were.
  switch (code[0]) {
    case 'C':
    case 'G':
    case 'F':
      icon->SetAtlas("misc");
      icon->SetSpriteName(code[0] == 'C' ? "00_coin_icon" : code[0] == 'G' ? "00_gem_icon" : "00_heart_icon");
      icon->MakePixelPerfect();
      count->SetText(Format("x{0}", CUtils::ParseInt(code.substr(1))));
      break;
    case 'J': {
      const auto [hero, n] = IdAndCount(code);
      CThumbnailManager::Instance().SetHeroThumb(icon, CUtils::GetHeroRealSpriteName(hero), 0);
      count->SetText(Format("x{0}", n));
      break;
    }
    case 'P': {
      const auto [item, n] = IdAndCount(code);
      CThumbnailManager::Instance().SetItemThumb(icon, item);
      count->SetText(Format("x{0}", n));
      break;
    }
    default: break;
  }
}

void LevelPackageItem::SetInfo() {
  const LevelPackageRule& rule = Rule();
  bool bought = false;
  for (const auto& p : CUserData::Instance().userInfoData.eventPurchasedList)
    if (p.strKey == rule.boughtKey) bought = true;
  // Both conditions must hold: with the beginner package bought and the player at level 22, the
  // rows for 0, 15 and 20 are dimmed and marked, and the row for 25 is not.
  const bool done = bought && CUserData::Instance().userInfoData.nLevel >= m_nLevel;
  if (i_spriteComplete) i_spriteComplete->gameObject().SetActive(done);
  if (i_spriteBG) i_spriteBG->SetAlpha(done ? 0.5f : 1.0f);
  if (i_labelDesc)
    i_labelDesc->SetText(m_nLevel == 0 ? Localization::Get(rule.level0Key)
                                       : Format(Localization::Get(rule.levelKey), m_nLevel));
  if (rule.twoSlots) {
    SetReward(GetSecondReward(), i_spriteItem1, i_labelItem1);
    // The gem count is turned into a code so that one routine fills both slots: 150 becomes "G150"
    // and is shown as x150.
    SetReward("G" + std::to_string(GetReward()), i_spriteItem2, i_labelItem2);
  } else if (i_labelGem) {
    i_labelGem->SetText(Format("x{0}", GetReward()));
  }
}

template <class T>
std::vector<LevelPackageItem*> MakeLevelPackageRows(GameObject& parent) {
  std::vector<LevelPackageItem*> rows;
  const LevelPackageRule* rule = &T::TheRule();
  const int perColumn = 6;
  for (int i = 0; i < static_cast<int>(rule->rewards.size()); ++i) {
    GameObject* o = GameObject::Create(Format("Row{0:D2}", i), &parent);
    auto* row = o->AddComponent<T>();
    // Rows run down the left column and then the right, 38 units apart: row 7 gets x 160 and y
    // -38.
    const float x = (i / perColumn == 0 ? -160.0f : 160.0f);
    const float y = -static_cast<float>(i % perColumn) * (LevelPackageItem::kHeight + 4);
    o->transform().SetLocalPosition({x, y, 0});
    row->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, LevelPackageItem::kWidth, LevelPackageItem::kHeight,
                                          "package_row_bg", Color::FromBytes(0x40, 0x48, 0x5c), 3);
    row->i_labelDesc = layerui::MakeLabel("Desc", o, {-70, 0, 0}, 150, LevelPackageItem::kHeight - 4, 18, 6);
    row->i_labelDesc->SetAlignment(engine::ui::TextAlign::Left);
    row->i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
    if (rule->twoSlots) {
      GameObject* s1 = GameObject::Create("Item1", o);
      s1->transform().SetLocalPosition({30, 0, 0});
      row->i_spriteItem1 = layerui::MakeSprite("Icon", s1, {0, 0, 0}, 26, 26, "", Color::White(), 5);
      row->i_labelItem1 = layerui::MakeLabel("Count", s1, {36, 0, 0}, 46, LevelPackageItem::kHeight - 4, 18, 6);
      GameObject* s2 = GameObject::Create("Item2", o);
      s2->transform().SetLocalPosition({100, 0, 0});
      row->i_spriteItem2 = layerui::MakeSprite("Icon", s2, {0, 0, 0}, 26, 26, "", Color::White(), 5);
      row->i_labelItem2 = layerui::MakeLabel("Count", s2, {34, 0, 0}, 42, LevelPackageItem::kHeight - 4, 18, 6);
    } else {
      row->i_labelGem = layerui::MakeLabel("Gem", o, {80, 0, 0}, 80, LevelPackageItem::kHeight - 4, 18, 6,
                                           Color::FromBytes(0x9c, 0xe0, 0xff));
    }
    row->i_spriteComplete = layerui::MakeSprite("Complete", o, {136, 0, 0}, 24, 24, "package_done_mark",
                                                Color::FromBytes(0x60, 0xd0, 0x60), 7);
    // The level has to be stored before SetInfo, which finds the rewards and the done state by it;
    // a row left at the default 0 would show the first step.
    row->m_nLevel = rule->rewards[i].level;
    row->SetInfo();
    rows.push_back(row);
  }
  return rows;
}

// The template's body is in this source file, so a row kind used elsewhere needs an explicit
// instantiation here, or its callers fail to link.
template std::vector<LevelPackageItem*> MakeLevelPackageRows<StartupPackageItem>(GameObject&);
template std::vector<LevelPackageItem*> MakeLevelPackageRows<MasterPackageItem>(GameObject&);
template std::vector<LevelPackageItem*> MakeLevelPackageRows<Master2PackageItem>(GameObject&);
template std::vector<LevelPackageItem*> MakeLevelPackageRows<Master3PackageItem>(GameObject&);

}  // namespace shop
