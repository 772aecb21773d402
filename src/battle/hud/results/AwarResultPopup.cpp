/*
 * Builds three popups under one root and shows at most one at a time: the start of a promotion
 * series, the table of grades, and a reward. Awake builds them and hides them all. Each Show
 * method goes through Open, which closes the others and replays the popup's scale tween, and then
 * fills in the texts and icons. The grade table and the rewards read their rows from the shared
 * item price table through PriceRow, while their three OK buttons lead to OnClickClose.
 */
#include "battle/hud/results/AwarResultPopup.h"

#include <string>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/popups/CommonRewardItem.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

const Color kAwarResultPopupText = Color::FromBytes(0xe8, 0xec, 0xf4);
const Color kAwarResultPopupGold = Color::FromBytes(0xff, 0xd8, 0x6b);

// The new popup is left active; Awake hides it through CloseAll. The tween is handed back for Open
// to replay, and the board only when the caller needs to resize it.
GameObject* MakePopup(const char* name, GameObject* parent, int h, engine::ui::UITweener** tween,
                      engine::ui::Sprite** board = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  engine::ui::Sprite* b = layerui::MakeSprite("Board", o, {0, 0, 0}, 620, h, "popup_board",
                                              Color::FromBytes(0x1c, 0x22, 0x33), 2);
  if (board) *board = b;
  auto* t = o->AddComponent<engine::ui::TweenScale>();
  // Each opening grows the popup from 80% to full size in 0.2 seconds.
  t->from = {0.8f, 0.8f, 1.0f};
  t->to = engine::Vec3::One();
  t->duration = 0.2f;
  *tween = t;
  return o;
}

// Returns null when the key is missing or its entry is empty. The table keeps ownership, so
// callers must not delete the row.
const ItemPriceInfo* PriceRow(const std::string& key) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(key);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

void AwarResultPopup::Awake() {
  Build();
  CloseAll();
}

void AwarResultPopup::Build() {
  // The first popup doubles as the "already built" mark. Without this check a second call would
  // also append another group of labels to i_labelPromo and i_labelDemo.
  if (i_objStartPromoPopup) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(70);
  auto close = [this] { OnClickClose(); };

  i_objStartPromoPopup = MakePopup("StartPromo", root, 480, &i_tweenStartPromo);
  layerui::MakeLabel("Title", i_objStartPromoPopup, {0, 170, 0}, 560, 60, 40, 4, kAwarResultPopupGold)
      ->SetText("PROMOTION SERIES");
  i_spriteCurGrade = layerui::MakeSprite("CurGrade", i_objStartPromoPopup, {-140, 20, 0}, 120, 120,
                                         "annihilation_tessar_2", kAwarResultPopupText, 3);
  layerui::MakeLabel("Arrow", i_objStartPromoPopup, {0, 20, 0}, 80, 60, 48, 4, kAwarResultPopupGold)->SetText(">");
  i_spriteNextGrade = layerui::MakeSprite("NextGrade", i_objStartPromoPopup, {140, 20, 0}, 120, 120,
                                          "annihilation_tessar_1", kAwarResultPopupGold, 3);
  layerui::MakeButton("Close", i_objStartPromoPopup, {0, -170, 0}, 220, 70, "OK", close, nullptr, 6);

  i_objGradeInfoPopup = MakePopup("GradeInfo", root, 1000, &i_tweenGradeInfo);
  layerui::MakeLabel("Title", i_objGradeInfoPopup, {0, 440, 0}, 560, 60, 36, 4, kAwarResultPopupGold)
      ->SetText("GRADES");
  // Rows run from the highest grade number at the top down to 1, 62 units apart: the first lies at
  // y = 370, the second at 308. ShowGradeInfoPopup uses the same kGradeRows - i mapping, so both
  // must change together.
  for (int i = 0; i < kGradeRows; ++i) {
    const float y = 370.0f - 62.0f * static_cast<float>(i);
    layerui::MakeLabel("Grade", i_objGradeInfoPopup, {-200, y, 0}, 120, 40, 24, 4, kAwarResultPopupText)
        ->SetText(std::to_string(kGradeRows - i));
    i_labelPromo.push_back(layerui::MakeLabel("Promo", i_objGradeInfoPopup, {0, y, 0}, 140, 40, 24, 4,
                                              kAwarResultPopupGold));
    i_labelDemo.push_back(layerui::MakeLabel("Demo", i_objGradeInfoPopup, {180, y, 0}, 140, 40, 24, 4,
                                             kAwarResultPopupText));
  }
  layerui::MakeButton("Close", i_objGradeInfoPopup, {0, -440, 0}, 220, 70, "OK", close, nullptr, 6);

  // The board is kept in i_spriteBG because ShowRewardPopup changes its height.
  i_objRewardPopup = MakePopup("Reward", root, 770, &i_tweenReward, &i_spriteBG);
  i_labelRewardTitle = layerui::MakeLabel("Title", i_objRewardPopup, {0, 300, 0}, 560, 60, 38, 4, kAwarResultPopupGold);
  i_spriteRewardGrade = layerui::MakeSprite("Grade", i_objRewardPopup, {0, 170, 0}, 120, 120, "annihilation_tessar_1",
                                            kAwarResultPopupGold, 3);
  i_labelRewardDesc = layerui::MakeLabel("Desc", i_objRewardPopup, {0, 70, 0}, 560, 40, 24, 4, kAwarResultPopupText);
  // The cycle and season rows share one position, so ShowRewardPopup must show one and hide the
  // other.
  GameObject* cycle = CommonRewardItem::MakeRow(*i_objRewardPopup);
  cycle->transform().SetLocalPosition({0, -40, 0});
  i_rewardCycle = cycle->GetComponent<CommonRewardItem>();
  // Read straight away, so MakeRow has to return an object that carries a CommonRewardItem.
  i_gridRewardCycle = i_rewardCycle->i_grid;
  GameObject* season = CommonRewardItem::MakeRow(*i_objRewardPopup);
  season->transform().SetLocalPosition({0, -40, 0});
  i_rewardSeason = season->GetComponent<CommonRewardItem>();
  i_gridRewardSeason = i_rewardSeason->i_grid;
  i_labelRewardDesc2 = layerui::MakeLabel("Desc2", i_objRewardPopup, {0, -170, 0}, 560, 40, 22, 4,
                                          kAwarResultPopupText);
  layerui::MakeButton("Close", i_objRewardPopup, {0, -290, 0}, 220, 70, "OK", close, nullptr, 6);
}

void AwarResultPopup::CloseAll() {
  for (GameObject* p : {i_objStartPromoPopup, i_objGradeInfoPopup, i_objRewardPopup})
    if (p) p->SetActive(false);
}

bool AwarResultPopup::IsPopupActive() const {
  for (GameObject* p : {i_objStartPromoPopup, i_objGradeInfoPopup, i_objRewardPopup})
    if (p && p->activeSelf()) return true;
  return false;
}

// The popup is activated before its tween starts. The reset matters on a second opening, when the
// tween stands at its end and would have nothing left to play.
void AwarResultPopup::Open(GameObject* popup, engine::ui::UITweener* tween) {
  CloseAll();
  if (popup) popup->SetActive(true);
  if (tween) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void AwarResultPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CloseAll();
}

// Grades count downwards, so the series leads to curGrade - 1: from grade 5 the icons show 5 and
// then 4. The caller must pass a grade that has one below it in number.
void AwarResultPopup::ShowStartPromoPopup(int curGrade) {
  Open(i_objStartPromoPopup, i_tweenStartPromo);
  if (i_spriteCurGrade) {
    i_spriteCurGrade->SetSpriteName(CUtils::GetAWarGradeIcon(curGrade));
    i_spriteCurGrade->MakePixelPerfect();
  }
  if (i_spriteNextGrade) {
    i_spriteNextGrade->SetSpriteName(CUtils::GetAWarGradeIcon(curGrade - 1));
    i_spriteNextGrade->MakePixelPerfect();
  }
}

void AwarResultPopup::ShowGradeInfoPopup() {
  Open(i_objGradeInfoPopup, i_tweenGradeInfo);
  // A negative count means there is no value to show and becomes a dash, while 0 is printed as 0.
  // A grade without a table row gets blank labels instead.
  auto shown = [](int n) { return n < 0 ? std::string("-") : std::to_string(n); };
  for (std::size_t i = 0; i < i_labelPromo.size(); ++i) {
    const int grade = kGradeRows - static_cast<int>(i);
    const ItemPriceInfo* row = PriceRow(Format("AWAR_SEASON_REWARD_{0}", grade));
    engine::ui::Label* demo = i < i_labelDemo.size() ? i_labelDemo[i] : nullptr;
    if (i_labelPromo[i]) i_labelPromo[i]->SetText(row ? shown(row->nCount) : "");
    if (demo) demo->SetText(row ? shown(row->nBonusCount) : "");
  }
}

// nType 0 is a cycle reward and 1 a season reward. The type selects the title, the reward row, the
// table key and the board height, so these always agree.
void AwarResultPopup::ShowRewardPopup(int nType, int nGrade, int nCount, int nSeason, int nNextGrade, int nNextPoint) {
  Open(i_objRewardPopup, i_tweenReward);
  if (nType != 0 && nType != 1) return;
  const bool season = nType == 1;
  if (i_rewardCycle) i_rewardCycle->gameObject().SetActive(!season);
  if (i_rewardSeason) i_rewardSeason->gameObject().SetActive(season);
  if (i_labelRewardTitle)
    i_labelRewardTitle->SetText(Localization::Get(season ? "AWAR_SEASON_REWARD" : "AWAR_CYCLE_REWARD"));
  if (i_labelRewardDesc)
    i_labelRewardDesc->SetText(Format(Localization::Get("AWAR_REWARD_INFO"),
                                      Localization::Get(Format("AWAR_COLOR_GRADE_{0}", nGrade))));
  if (i_spriteRewardGrade) {
    i_spriteRewardGrade->SetSpriteName(CUtils::GetAWarGradeIcon(nGrade));
    i_spriteRewardGrade->MakePixelPerfect();
  }
  const char* kind = season ? "SEASON" : "CYCLE";
  // A nonzero nSeason selects the OLD rows. With nCount 3, a season reward reads
  // AWAR_SEASON_REWARD_3 when nSeason is 0 and AWAR_SEASON_REWARD_OLD_3 otherwise.
  const std::string key = nSeason != 0 ? Format("AWAR_{0}_REWARD_OLD_{1}", kind, nCount)
                                       : Format("AWAR_{0}_REWARD_{1}", kind, nCount);
  CommonRewardItem* item = season ? i_rewardSeason : i_rewardCycle;
  engine::ui::Grid* grid = season ? i_gridRewardSeason : i_gridRewardCycle;
  if (const ItemPriceInfo* row = PriceRow(key); row && item) {
    item->SetReward(row->strPrice, "", "");
    // Laid out again after SetReward, since the row's contents have just changed.
    if (grid) grid->Reposition();
  }
  // The season height equals the built one; a cycle reward leaves the second description empty and
  // uses a shorter board.
  if (i_spriteBG) i_spriteBG->SetHeight(season ? 770 : 700);
  // For a season the text depends on whether the grade number rises: 3 to 4 takes the "_2" text,
  // while 3 to 3 or 3 to 2 takes the plain one. A cycle clears the label, so no text from an
  // earlier season reward remains.
  if (i_labelRewardDesc2)
    i_labelRewardDesc2->SetText(season ? Format(Localization::Get(nGrade < nNextGrade ? "AWAR_SEASON_END_POPUP_2"
                                                                                      : "AWAR_SEASON_END_POPUP"),
                                                nNextPoint)
                                       : std::string());
}
