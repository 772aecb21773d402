/*
 * Builds a reward cell's widgets, turns a reward code into a picture, an amount and a toast key,
 * and draws the cell as open, claimed or glowing. Make creates the hidden and visible parts once;
 * SetInfo may then be called again and again, and resets what the last call left before drawing.
 * LookOf does the translation without touching the cell. The toast key and the event flag stored
 * by SetInfo decide what a later tap does.
 */
#include "events/quests/SMissionRewardItem.h"

#include <array>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

// How the cells read a code, prefixes tested in this order.
constexpr RewardCodeRule kRules[] = {
    {"C", RewardKind::COIN}, {"F", RewardKind::FRIENDSHIP},   {"GACHA", RewardKind::GACHA},
    {"G", RewardKind::GEM},  {"OP", RewardKind::OPTION_PACK}, {"RGACHA", RewardKind::PIECE_GACHA},
    {"P", RewardKind::ITEM},
};

// The pictures and texts of the one-of-a-kind codes, tested before their kind's row.
struct Named {
  std::string_view prefix;
  const char* icon;
  const char* infoKey;
};
// "OP_101" also begins with "OP", so without this earlier test it would get the plain card pack of
// the OPTION_PACK row. The match is by prefix: a longer code that starts the same takes the same
// row.
constexpr std::array<Named, 4> kNamed = {{
    {"OP_101", "item_cardpack46", "SMISSION_OP_101_INFO"},
    {"OP_102", "item_cardpack_p", "SMISSION_OP_102_INFO"},
    {"OP_103", "item_cardpack_p56", "SMISSION_OP_103_INFO"},
    {"RGACHA_50", "item_piece_rare_50", "SMISSION_RGACHA_50_INFO"},
}};

constexpr int kAmountWidth = 100;  // coins, friendship, gems and tickets
constexpr int kPackWidth = 90;     // packs, pieces and items

std::string Times(std::int64_t n) { return "x" + std::to_string(n); }

}  // namespace

void SMissionRewardItem::Bind(ClassBinder<SMissionRewardItem>& b) {
  b.Method("ShowEffect", &SMissionRewardItem::ShowEffect);
  b.Method("OnClick", &SMissionRewardItem::OnClick);
}

// The cell is a component of the new object under the parent, so the returned pointer is valid as
// long as that object lives. It shows no reward until SetInfo is called.
SMissionRewardItem* SMissionRewardItem::Make(GameObject& parent, const std::string& name, Vec3 position) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(position);
  auto* c = root->AddComponent<SMissionRewardItem>();
  c->i_widgetBG = layerui::MakeSprite("BG", root, {0, 0, 0}, 126, 186, "smission_cell", Color::White(), 12);
  c->i_widgetBG->gameObject().AddComponent<Button>()->AddOnClick([c] { c->OnClick(); });
  c->i_labelDay = layerui::MakeLabel("Day", root, {0, 74, 0}, 118, 28, 20, 14, Color::FromBytes(0xff, 0xd8, 0x60));
  c->i_labelDay->SetOverflow(Overflow::ShrinkContent);
  c->i_spriteReward = layerui::MakeSprite("Icon", root, {0, 4, 0}, 90, 90, "", Color::White(), 13);
  c->i_labelCount = layerui::MakeLabel("Count", root, {0, -70, 0}, 118, 28, 22, 14);
  c->i_labelCount->SetOverflow(Overflow::ShrinkContent);
  c->i_spriteConfirm = &layerui::MakeSprite("Confirm", root, {40, 40, 0}, 40, 40, "smission_check",
                                            Color::FromBytes(0x5c, 0xd0, 0x6a), 15)
                            ->gameObject();
  c->i_objEffect = &layerui::MakeSprite("Effect", root, {0, 0, 0}, 138, 198, "smission_glow",
                                        Color::FromBytes(0xff, 0xe0, 0x70, 0x60), 11)
                        ->gameObject();
  // The cell's background takes the tap wherever it lands.
  for (Widget* w : {static_cast<Widget*>(c->i_spriteReward), static_cast<Widget*>(c->i_labelDay),
                    static_cast<Widget*>(c->i_labelCount), c->i_spriteConfirm->GetComponent<Widget>(),
                    c->i_objEffect->GetComponent<Widget>()})
    if (w) w->SetTouchable(false);
  c->i_spriteConfirm->SetActive(false);
  c->i_objEffect->SetActive(false);
  return c;
}

// Fills the look in the order known, misc icon, item id, amount, key, width. An empty misc icon is
// what sends SetInfo to the item picture, as for GACHA and ITEM.
SMissionRewardItem::CellLook SMissionRewardItem::LookOf(const std::string& code) {
  CellLook look;
  for (const Named& n : kNamed) {
    if (!code.starts_with(n.prefix)) continue;
    return {true, n.icon, 0, "x1", n.infoKey, kPackWidth};
  }
  const RewardCode r = RewardCode::Parse(code, kRules);
  switch (r.kind) {
    case RewardKind::COIN: return {true, "00_coin_icon", 0, Times(r.count), "SMISSION_COIN_INFO", kAmountWidth};
    case RewardKind::FRIENDSHIP: return {true, "heart", 0, Times(r.count), "SMISSION_FRIENDPOINT_INFO", kAmountWidth};
    case RewardKind::GACHA: return {true, "", 95, "x1", "SMISSION_PREMIUMGACHA_INFO", kAmountWidth};
    case RewardKind::GEM: return {true, "00_gem_icon", 0, Times(r.count), "SMISSION_GEM_INFO", kAmountWidth};
    case RewardKind::OPTION_PACK: return {true, "item_cardpack", 0, "x1", "SMISSION_OP_INFO", kPackWidth};
    case RewardKind::ITEM: {
      // The key is built from the part before the underscore: "P12_3" gives "SMISSION_P12_INFO".
      // Without an underscore, find returns npos and substr keeps the whole code.
      const std::string head = code.substr(0, code.find('_'));
      return {true, "", static_cast<int>(r.id), Times(r.count), "SMISSION_" + head + "_INFO", kPackWidth};
    }
    default: return look;  // any other code (a piece draw other than the named one too)
  }
}

void SMissionRewardItem::SetInfo(int nClass, bool isConfirm, bool isEffect, const std::string& strInfo, bool isEvent) {
  m_isEvent = isEvent;
  // The ninth cell is captioned as the chain's completion; numbers up to 8 are put into the class
  // text.
  if (nClass > 8) i_labelDay->SetText(Localization::Get(isEvent ? "SMISSION2_COMPLETE" : "SMISSION_COMPLETE"));
  else i_labelDay->SetText(Format(Localization::Get(isEvent ? "SMISSION2_CLASS" : "SMISSION_CLASS"), nClass));
  std::string code = strInfo;
  // The fallback builds the id from the bare cell number, so 3 reads row "S3". Cells of a chain
  // whose ids start higher must be given their code by the caller. A missing row leaves the code
  // empty.
  if (code.empty()) {
    const auto* row = CGameManager::Instance().GameData().dicSubQuestData.Find("S" + std::to_string(nClass));
    if (row && *row) code = (*row)->strReward;
  }
  i_spriteReward->gameObject().SetActive(true);
  if (const CellLook look = LookOf(code); look.known) {
    if (!look.etcIcon.empty()) CThumbnailManager::Instance().SetEtcThumb(i_spriteReward, look.etcIcon);
    else CThumbnailManager::Instance().SetItemThumb(i_spriteReward, look.itemId);
    i_labelCount->SetText(look.amount);
    m_strRewardCode = look.infoKey;
    CUtils::ResizeSprite(*i_spriteReward, look.width, false);
  }
  i_spriteConfirm->SetActive(false);
  i_objEffect->SetActive(false);
  i_widgetBG->SetAlpha(1.0f);
  // A glow still waiting from an earlier call is cancelled; otherwise a redraw within the half
  // second could light a cell that is no longer the current one.
  StopRoutine(m_effect);
  // Three outcomes: not confirmed stays at full alpha with no mark, confirmed with effect glows
  // after the delay but gets no check, and confirmed without effect is dimmed to half with the
  // check.
  if (!isConfirm) return;
  if (isEffect) {
    m_effect = StartRoutine(ShowEffectLater());
  } else {
    i_widgetBG->SetAlpha(0.5f);
    i_spriteConfirm->SetActive(true);
  }
}

Routine SMissionRewardItem::ShowEffectLater() {
  co_await WaitSeconds(kEffectDelay);
  ShowEffect();
}

void SMissionRewardItem::ShowEffect() {
  CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
  i_objEffect->SetActive(true);
}

// Lecture cells return before the click sound. A lesson cell with no key yet still clicks but
// shows no toast.
void SMissionRewardItem::OnClick() {
  if (m_isEvent) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_strRewardCode.empty()) ToastUI::Instance().Show(Localization::Get(m_strRewardCode));
}

}  // namespace events
