/*
 * Builds one cell of the floor strip and keeps its look in step with the panel. SetLevel stores
 * the floor and the panel, then runs Refresh, which picks the locked, plain or chosen look, and
 * for an open floor ShowReward, which turns a price text into an icon and a count through the rule
 * table. The cell holds the panel's object by Ref and fetches the component on each use; without a
 * panel it still draws, unselected and with no reward. A tap goes the other way, from OnClick to
 * the panel.
 */
#include "modes/pve/InfinityLevelButton.h"

#include <array>
#include <functional>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "modes/pve/InfinityInfoPanel.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

constexpr int kIconWidth = 56;
const Color kSelectedText = Color::FromBytes(0xff, 0xd8, 0x50);

std::string Field(const std::vector<std::string>& f, std::size_t i) { return i < f.size() ? f[i] : std::string(); }
// The size test keeps substr from throwing on a start past the end; a code of n characters or
// fewer gives an empty text.
std::string After(const std::string& code, std::size_t n) { return code.size() > n ? code.substr(n) : std::string(); }

// Kinds are compared as text, so a missing kind, which Field returns as an empty string, gets the
// fallback icon just as an unknown one does.
std::string GachaIcon(const std::string& kind) {
  if (kind == "5") return "item_thumbnail_96";
  if (kind == "4") return "item_thumbnail_99";
  if (kind == "6") return "item_thumbnail_95";
  return "00_hero_icon";
}
std::string OptionIcon(const std::string& kind) {
  if (kind == "1") return "item_cardpack_p";
  if (kind == "2") return "item_cardpack46";
  if (kind == "15") return "item_cardpack15";
  return "item_cardpack";
}

// One row of the floor reward's rules: the code's beginning, the icon (a misc icon name, or
// "#hero:N" / "#item:N" for a hero or item thumbnail) and the field holding the count. The
// first matching row applies: "GACHA" stands above "G", the piece codes above "J".
struct FloorRewardRule {
  // Tested against the start of the whole price text, not only its first field, so "C" takes any
  // text that begins with C.
  const char* prefix;
  std::function<std::string(const std::vector<std::string>&)> icon;
  // Index after the split at '_': 2 where field 1 names a kind, as in "OP_15_3", otherwise 1, as
  // in "C_500".
  std::size_t countField;
};

// Built once, on the first call. The last two rows read an id from inside field 0: "J12_30" gives
// "#hero:12" and the count x30.
const std::array<FloorRewardRule, 10>& Rules() {
  using F = std::vector<std::string>;
  static const std::array<FloorRewardRule, 10> rules = {{
      {"C", [](const F&) { return std::string("coin"); }, 1},
      {"GACHA", [](const F& f) { return GachaIcon(Field(f, 1)); }, 2},
      {"OP", [](const F& f) { return OptionIcon(Field(f, 1)); }, 2},
      {"G", [](const F&) { return std::string("gem"); }, 1},
      {"F", [](const F&) { return std::string("heart"); }, 1},
      {"JGACHA", [](const F&) { return std::string("item_piece"); }, 1},
      {"RGACHA", [](const F&) { return std::string("item_piece_rare"); }, 1},
      {"EGACHA", [](const F&) { return std::string("item_piece_event"); }, 1},
      {"J", [](const F& f) { return "#hero:" + After(Field(f, 0), 1); }, 1},
      {"P", [](const F& f) { return "#item:" + After(Field(f, 0), 1); }, 1},
  }};
  return rules;
}

}  // namespace

// Make wires the tap to the text "OnClick", so that name and the binding must change together.
void InfinityLevelButton::Bind(ClassBinder<InfinityLevelButton>& b) {
  b.Method("OnClick", &InfinityLevelButton::OnClick);
  b.Method("SetBlank", &InfinityLevelButton::SetBlank);
  b.Method("Refresh", &InfinityLevelButton::Refresh);
}

InfinityLevelButton* InfinityLevelButton::Make(GameObject& parent, Vec3 pos) {
  GameObject* cell = GameObject::Create("0", &parent);
  cell->transform().SetLocalPosition(pos);
  auto* b = cell->AddComponent<InfinityLevelButton>();
  b->i_spriteBG = layerui::MakeSprite("BG", cell, {0, 0, 0}, 112, 150, "infinity_floor_bg",
                                      Color::FromBytes(0x34, 0x3c, 0x5c), 6);
  // The button sits on the background, but the tap is sent to the cell object, which carries this
  // component.
  b->i_spriteBG->gameObject().AddComponent<Button>()->AddOnClick(cell, "OnClick");
  // The body groups what an open floor shows; background and lock hang on the cell itself, so
  // hiding the body leaves them alone.
  b->i_objBody = GameObject::Create("Body", cell);
  b->i_labelTitle = layerui::MakeLabel("Title", b->i_objBody, {0, 58, 0}, 104, 24, 16, 8);
  b->i_labelTitle->SetText(Localization::Get("INFINITY_FLOOR"));
  b->i_labelLevel = layerui::MakeLabel("Level", b->i_objBody, {0, 28, 0}, 104, 36, 32, 8);
  b->i_objReward = GameObject::Create("Reward", b->i_objBody);
  // The icon under the floor number and the count in a line of its own under the icon, the
  // cell's whole width: a count of five or six figures has its room and leaves the icon clear.
  b->i_spriteReward = layerui::MakeSprite("RewardIcon", b->i_objReward, {0, -22, 0}, kIconWidth, kIconWidth, "",
                                          Color::White(), 8);
  b->i_labelRewardCount = layerui::MakeLabel("RewardCount", b->i_objReward, {0, -62, 0}, 104, 22, 16, 9);
  b->i_objLock = &layerui::MakeSprite("Lock", cell, {0, 0, 0}, 56, 64, "icon_lock", Color::FromBytes(0xb0, 0xb0, 0xb8),
                                      8)
                      ->gameObject();
  b->i_objLock->SetActive(false);
  return b;
}

// "GACHA_6_2" splits into GACHA, 6 and 2; the "C" row fails, the "GACHA" row matches, and the
// result is item_thumbnail_95 with "x2". A matched code without its count field still counts as
// known and shows a bare "x".
InfinityLevelButton::RewardLook InfinityLevelButton::RewardOf(const std::string& price) {
  const std::vector<std::string> f = tavrik::CommonExtension::Split(price, '_');
  for (const FloorRewardRule& rule : Rules()) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    if (price.rfind(rule.prefix, 0) != 0) continue;
    return {rule.icon(f), Format("x{0}", Field(f, rule.countField)), true};
  }
  return {};
}

// The level and the panel must be stored before Refresh, which reads both. A null panel is
// allowed.
void InfinityLevelButton::SetLevel(int level, InfinityInfoPanel* panel) {
  m_nLevel = level;
  m_panel = panel ? &panel->gameObject() : nullptr;
  gameObject().SetName(std::to_string(level));
  i_labelLevel->SetText(std::to_string(level));
  gameObject().SetActive(true);
  Refresh();
  // At level 0 Refresh has hidden the body, and the reward with it, so the reward's own state
  // doesn't matter.
  if (level != 0) ShowReward();
}

// The level is kept, so the next Refresh of an open floor brings the body back.
void InfinityLevelButton::SetBlank() { i_objBody->SetActive(false); }

void InfinityLevelButton::Refresh() {
  if (m_nLevel == 0) {
    i_spriteBG->SetAlpha(0.2f);
    i_objBody->SetActive(false);
    i_objLock->SetActive(true);
    // Reset by hand, because this path returns without going through ShowSelection.
    m_isSelected = false;
    return;
  }
  i_objBody->SetActive(true);
  i_objLock->SetActive(false);
  const InfinityInfoPanel* panel = m_panel.Get() ? m_panel.Get()->GetComponent<InfinityInfoPanel>() : nullptr;
  ShowSelection(panel && panel->CurFloor() == m_nLevel);
}

// Changes this cell's look only; it neither tells the panel nor clears another cell.
void InfinityLevelButton::ShowSelection(bool selected) {
  m_isSelected = selected;
  i_spriteBG->SetAlpha(selected ? 1.0f : 0.5f);
  const Color text = selected ? kSelectedText : Color::White();
  i_labelLevel->SetColor(text);
  i_labelTitle->SetColor(text);
}

void InfinityLevelButton::ShowReward() {
  const InfinityInfoPanel* panel = m_panel.Get() ? m_panel.Get()->GetComponent<InfinityInfoPanel>() : nullptr;
  // Only the highest opened floor shows what clearing it gives.
  if (!panel || panel->RealOpenFloor() != m_nLevel) {
    i_objReward->SetActive(false);
    return;
  }
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(Format("INFINITY_REWARD_{0}", m_nLevel));
  // Two misses are caught here: no entry under the key, and an entry that holds no row.
  if (!row || !*row) {
    i_objReward->SetActive(false);
    return;
  }
  i_objReward->SetActive(true);
  const RewardLook look = RewardOf((*row)->strPrice);
  if (!look.known) {
    i_labelRewardCount->SetText("");
    return;
  }
  // Both marks are six characters long, so substr(6) leaves the bare number: "#hero:12" gives 12.
  if (look.icon.rfind("#hero:", 0) == 0) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteReward,
                                               CUtils::GetHeroRealSpriteName(CUtils::ParseInt(look.icon.substr(6))), 1);
  } else if (look.icon.rfind("#item:", 0) == 0) {
    CThumbnailManager::Instance().SetItemThumb(i_spriteReward, CUtils::ParseInt(look.icon.substr(6)));
  } else {
    CThumbnailManager::Instance().SetEtcThumb(i_spriteReward, look.icon);
  }
  i_spriteReward->MakePixelPerfect();
  // The fit to the icon width comes last so that it decides the final size, whatever the picture's
  // own.
  CUtils::ResizeSprite(*i_spriteReward, kIconWidth, false);
  i_labelRewardCount->SetText(look.count);
}

// Level 0 is answered first, with a log line only. A tap on the floor already chosen ends without
// a sound or a call to the panel.
void InfinityLevelButton::OnClick() {
  InfinityInfoPanel* panel = m_panel.Get() ? m_panel.Get()->GetComponent<InfinityInfoPanel>() : nullptr;
  if (m_nLevel == 0) {
    log::Info("infinity", "the locked floor opens after the last one is cleared");
    return;
  }
  if (!panel || panel->CurFloor() == m_nLevel) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowSelection(true);
  panel->OnClickFloorSelect(m_nLevel);
}

bool InfinityLevelButton::bodyShown() const { return i_objBody->activeSelf(); }
bool InfinityLevelButton::lockShown() const { return i_objLock->activeSelf(); }
// activeSelf ignores the parents, so the body that contains the reward has to be asked as well.
bool InfinityLevelButton::rewardShown() const { return i_objReward->activeSelf() && i_objBody->activeSelf(); }

}  // namespace modes
