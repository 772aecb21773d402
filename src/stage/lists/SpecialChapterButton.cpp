/*
 * Builds a chapter cell in code and drives it through its locked, own and free states. Make
 * creates the widgets once; SetChapter fills them, starts the countdown and can be called again on
 * the same cell. SetPrice and SetInfo both draw from m_bLock, so the lock has to be settled before
 * either runs. A click either asks to spend keys or folds the body, and the end of the countdown
 * locks the cell again. The cell never moves its neighbours itself: it sends "Reposition",
 * "RefreshPlayerKeyInfo" and "SetStageList" to the receiver given to SetChapter.
 */
#include "stage/lists/SpecialChapterButton.h"

#include <algorithm>
#include <optional>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"
#include "stage/StageHooks.h"
#include "stage/StageRoad.h"
#include "stage/lists/ChapterRows.h"
#include "stage/lists/StageButton.h"

using namespace engine;
using namespace engine::ui;

namespace {
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
std::string Loc(const std::string& key) { return Localization::Get(key); }

// The special chapters' kind (5201 to 6000), which the cell template also shows.
constexpr SpecialChapterButton::Kind kSpecialKind{"stage_image_title_advent", "SPECIAL_DUNGEON_SPECIAL", false};
}  // namespace

// These names are used as plain text elsewhere: by StartRoutine, the key popup, the connection's
// callbacks and the list's "OnClickCenter" message. Renaming an entry here means changing the text
// there too, as the compiler cannot match them.
void SpecialChapterButton::Bind(ClassBinder<SpecialChapterButton>& b) {
  b.Method("OnClickCenter", &SpecialChapterButton::OnClickCenter);
  b.Method("OpenDungeon", &SpecialChapterButton::OpenDungeon);
  b.Method("CompleteOpenDungeon", &SpecialChapterButton::CompleteOpenDungeon);
  b.Method("FailedOpenDungeon", &SpecialChapterButton::FailedOpenDungeon);
  b.Method("ShowDropInfo", &SpecialChapterButton::ShowDropInfo);
  b.Method("HideDropInfo", &SpecialChapterButton::HideDropInfo);
  b.Routine("UpdateTime", &SpecialChapterButton::UpdateTime);
}

// The click and tween callbacks hold a Ref instead of the raw pointer, so one that fires after the
// cell is gone gets null from Get() and does nothing.
SpecialChapterButton* SpecialChapterButton::Make(GameObject& parent, int chapterId) {
  GameObject* cell = GameObject::Create(std::to_string(chapterId), &parent);
  auto* c = cell->AddComponent<SpecialChapterButton>();
  Ref<SpecialChapterButton> self(c);
  Button* face = layerui::MakeButton(
      "Face", cell, {0, 0, 0}, 660, kCellHeight - 10, "",
      [self] {
        if (SpecialChapterButton* s = self.Get()) s->OnClickCenter();
      },
      nullptr, 20);
  if (auto* s = face->gameObject().GetComponent<Sprite>()) s->SetColor(Color::FromBytes(0x34, 0x2c, 0x44));
  // The template's kind is the plain special one: the chapters whose range names no kind of
  // their own (the lost-area chapters 6001 to 7000, and any below 5001) keep it.
  c->i_spriteLabelBG = layerui::MakeSprite("Kind", cell, {-250, 45, 0}, 140, 36, kSpecialKind.picture,
                                           Color::FromBytes(0x80, 0x50, 0xc0), 22);
  c->i_labelChapterType = layerui::MakeLabel("KindText", &c->i_spriteLabelBG->gameObject(), {0, 0, 0}, 140, 30, 18, 23);
  c->i_labelChapterType->SetText(Loc(kSpecialKind.text));
  c->i_labelChapterName = layerui::MakeLabel("Name", cell, {-40, 40, 0}, 280, 60, 24, 22);
  c->i_labelChapterDesc = layerui::MakeLabel("Desc", cell, {-60, -25, 0}, 440, 70, 18, 22, Color{0.8f, 0.8f, 0.8f, 1});
  c->i_objRemainTime = GameObject::Create("RemainTime", cell);
  c->i_objRemainTime->transform().SetLocalPosition({230, 40, 0});
  c->i_labelTimeLeft = layerui::MakeLabel("Time", c->i_objRemainTime, {0, 0, 0}, 180, 30, 18, 23,
                                          Color::FromBytes(0x80, 0xff, 0x80));
  c->i_objPurchasedRemainTime = GameObject::Create("PurchasedTime", cell);
  c->i_objPurchasedRemainTime->transform().SetLocalPosition({230, 40, 0});
  c->i_labelPurchasedRemainTime = layerui::MakeLabel("Time", c->i_objPurchasedRemainTime, {0, 0, 0}, 180, 30, 18, 23,
                                                     Color::FromBytes(0xff, 0xd0, 0x60));
  c->i_objLock = &layerui::MakeSprite("Lock", cell, {0, 0, 0}, 660, kCellHeight - 10, "dim", Color{0, 0, 0, 0.5f}, 24)
                      ->gameObject();
  // The price icon and text are children of the lock object, so they belong to the dimmed overlay
  // and go with it when SetInfo hides it.
  c->i_spritePrice = layerui::MakeSprite("PriceIcon", c->i_objLock, {210, -30, 0}, 36, 36, "stage_key_gold",
                                         Color::FromBytes(0xff, 0xd0, 0x40), 26);
  c->i_labelPrice = layerui::MakeLabel("Price", c->i_objLock, {260, -30, 0}, 60, 36, 24, 26);
  GameObject* marks = GameObject::Create("Marks", cell);
  marks->transform().SetLocalPosition({230, -40, 0});
  c->i_objDropBonus = &layerui::MakeSprite("DropBonus", marks, {-30, 0, 0}, 50, 30, "stage_event_drop",
                                           Color::FromBytes(0xff, 0x90, 0xd0), 23)
                           ->gameObject();
  c->i_objStaminaBonus = &layerui::MakeSprite("StaminaBonus", marks, {30, 0, 0}, 50, 30, "stage_event_stm",
                                              Color::FromBytes(0x80, 0xff, 0x90), 23)
                              ->gameObject();
  c->i_objBooster = &layerui::MakeSprite("Booster", cell, {-300, -50, 0}, 40, 30, "stage_booster",
                                         Color::FromBytes(0xff, 0x60, 0x20), 23)
                         ->gameObject();
  c->i_spriteChpaterBG = layerui::MakeSprite("Body", cell, {0, -kCellHeight / 2.0f, 0}, 660, 300, "stage_chapter_bg",
                                             Color::FromBytes(0x24, 0x2c, 0x3a), 19);
  // With its pivot at the top and its y at minus half the cell height (-75), the body keeps its
  // upper edge on the cell's lower edge while the y scale grows, so it opens downwards only.
  c->i_spriteChpaterBG->SetPivot(Pivot::Top);
  c->i_gridStage = GameObject::Create("Grid", &c->i_spriteChpaterBG->gameObject());
  c->i_gridStage->transform().SetLocalPosition({0, -20 - StageButton::kRowHeight / 2.0f, 0});
  // The body unfolds from the cell's lower edge (height and alpha); the first tween's end
  // settles the fold.
  GameObject* body = &c->i_spriteChpaterBG->gameObject();
  auto* grow = body->AddComponent<TweenScale>();
  grow->from = {1, 0, 1};
  grow->to = Vec3::One();
  grow->duration = kUnfoldSeconds;
  grow->AddOnFinished([self] {
    if (SpecialChapterButton* s = self.Get()) s->OnUnfoldFinished();
  });
  auto* fade = body->AddComponent<TweenAlpha>();
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->duration = kUnfoldSeconds;
  body->SetActive(false);
  return c;
}

// The tests run from the highest range down and the first match wins, so their order matters. 5006
// is taken out of the daily range: 5005 is daily, 5006 and 5150 are guerilla, 5201 is special.
SpecialChapterButton::Kind SpecialChapterButton::KindOf(int c) {
  if (c >= 9001) return {"stage_image_title_weapon", "SPECIAL_DUNGEON_WEAPON", false};
  if (c >= 8001) return {"stage_image_title_advent", "SPECIAL_DUNGEON_EVENT", false};
  if (c >= 7001) return {"stage_image_title_trial", "SPECIAL_DUNGEON_TRIAL", false};
  if (c >= 6001) return {nullptr, nullptr, false};
  if (c >= 5201) return kSpecialKind;
  if (c == 5006 || c >= 5101) return {"stage_image_title_guerilla", "SPECIAL_DUNGEON_GUERILLA", true};
  if (c >= 5001) return {"stage_image_title_daily", "SPECIAL_DUNGEON_DAILY", true};
  return {nullptr, nullptr, false};
}

void SpecialChapterButton::SetChapter(int nChapterId, int nRemainTime, bool bOwn, bool bFree,
                                      const std::string& strPrice, GameObject* objReceiver) {
  stage::StageHooks::Current().DropInfoPopup().Hide();
  m_nChapterId = nChapterId;
  // Chapter 9001 has no time limit whatever time the caller passes.
  m_nRemainTime = nChapterId == 9001 ? kNoLimit : nRemainTime;
  m_strPrice = strPrice;
  m_objReceiver = Ref<GameObject>(objReceiver);
  m_bOwn = bOwn;
  // "Name (note)" shows the note on a line of its own.
  std::string name = Loc(Format("CHAPTER_NAME_{0}", nChapterId));
  // The line break goes in front of the first "(" and a second "(" ends the text: "A (b) (c)"
  // becomes "A " and "(b) " on two lines. A name without "(" stays as it is.
  if (const std::size_t open = name.find('('); open != std::string::npos) {
    const std::size_t second = name.find('(', open + 1);
    name = name.substr(0, open) + "\n(" +
           name.substr(open + 1, second == std::string::npos ? std::string::npos : second - open - 1);
  }
  i_labelChapterName->SetText(name);
  i_labelChapterDesc->SetText(Loc(Format("CHAPTER_DESC_{0}", nChapterId)));
  Show(i_objBooster, false);
  const Kind kind = KindOf(nChapterId);
  if (kind.picture) {
    i_spriteLabelBG->SetSpriteName(kind.picture);
    i_labelChapterType->SetText(Loc(kind.text));
  }
  Show(i_objBooster, kind.booster);
  // The countdown writes to a single label, chosen here; own chapters use the purchased-time one,
  // which SetInfo shows for them.
  m_labelLeftTime = bOwn ? i_labelPurchasedRemainTime : i_labelTimeLeft;
  // A cell that is already counting can be set again. The old routine has to stop first, or two
  // loops with different start times would both write m_nRemainTime.
  StopRoutine("UpdateTime");
  m_bLock = !(bOwn || bFree);
  if (!m_bLock) StartRoutine("UpdateTime");
  m_rows = stage::BuildChapterRows(*i_gridStage, &gameObject(), nChapterId, "");
  // Each row takes 100 and the frame 270, so five rows give 770. The list's Reposition reads this
  // height to make room below the cell.
  i_spriteChpaterBG->SetHeight(static_cast<int>(m_rows.size()) * 100 + 270);
  m_isOpen = false;
  i_spriteChpaterBG->gameObject().SetActive(false);
  SetPrice();
  SetInfo();
}

// Looks the key price up again in the player's event list, so it is also right after a countdown
// has run out. Open-stage and VIP open-stage events that name this chapter count. The first active
// one ends the search; if none is active, the last match stays as the price, and with no match the
// price is empty.
void SpecialChapterButton::SetPrice() {
  Show(&i_spritePrice->gameObject(), m_bLock);
  Show(&i_labelPrice->gameObject(), m_bLock);
  m_strPrice.clear();
  const std::string chapter = std::to_string(m_nChapterId);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::OPEN_STAGE && e.nEventType != GameEventType::VIP_OPEN_STAGE) continue;
    if (e.strValue2 != chapter) continue;
    m_strPrice = e.strValue1;
    if (CUtils::IsEventActiveByEventInfo(e)) break;
  }
  // Returning on an empty price also protects the substr(1) below, which throws on an empty
  // string.
  if (!m_bLock || m_strPrice.empty()) return;
  const std::size_t us = m_strPrice.find('_');
  // A price is one leading character, the item number, "_" and the count: "P20_3" has "_" at index
  // 3, so two characters from index 1 give item 20, and the label shows "3". Without "_" the rest
  // is the item and the label is empty.
  const int item = CUtils::ParseInt(m_strPrice.substr(1, us == std::string::npos ? std::string::npos : us - 1));
  if (item == 20) i_spritePrice->SetSpriteName("stage_key_gold");
  if (item == 19) i_spritePrice->SetSpriteName("stage_key_silver");
  if (item == 18) i_spritePrice->SetSpriteName("stage_key_bronze");
  i_labelPrice->SetText(us == std::string::npos ? std::string() : m_strPrice.substr(us + 1));
}

// Draws the cell from m_bLock, m_bOwn and m_nRemainTime. The lock is tested first, so an own
// chapter whose time has run out shows as locked although m_bOwn is still true.
void SpecialChapterButton::SetInfo() {
  if (m_bLock) {
    Show(i_objLock, true);
    Show(i_objRemainTime, false);
    Show(i_objPurchasedRemainTime, false);
    Show(i_objStaminaBonus, false);
    Show(i_objDropBonus, false);
  } else if (m_bOwn) {
    Show(i_objLock, false);
    Show(i_objPurchasedRemainTime, true);
    Show(i_objRemainTime, false);
    Show(i_objStaminaBonus, false);
    Show(i_objDropBonus, false);
  } else {
    Show(i_objLock, false);
    // A free chapter without a limit shows no time at all, as kNoLimit is a marker and not a
    // number of seconds.
    Show(i_objRemainTime, m_nRemainTime != kNoLimit);
    Show(i_objPurchasedRemainTime, false);
  }
  std::string desc = Loc(Format("CHAPTER_DESC_{0}", m_nChapterId));
  const StageInfo* first = stage::FirstStage(m_nChapterId);
  // The chapter's first stage speaks for the whole chapter. Its bonus sets both marks and the
  // extra line of the description in every lock state; a chapter with no stage counts as having no
  // bonus.
  const StageBunus bonus = first ? first->nStageBonus : StageBunus::NONE;
  const bool drop = bonus == StageBunus::DROP || bonus == StageBunus::DROP_STAMINA;
  const bool stamina = bonus == StageBunus::STAMINA || bonus == StageBunus::DROP_STAMINA;
  Show(i_objDropBonus, drop);
  Show(i_objStaminaBonus, stamina);
  if (drop && stamina) desc += "\n" + Loc("SPECIALDUNGEON_DROP_EVENT") + " " + Loc("SPECIALDUNGEON_STAMINA_EVENT");
  else if (drop) desc += "\n" + Loc("SPECIALDUNGEON_DROP_EVENT");
  else if (stamina) desc += "\n" + Loc("SPECIALDUNGEON_STAMINA_EVENT");
  else i_objRemainTime->transform().SetLocalPosition({230, 40, 0});
  i_labelChapterDesc->SetText(desc);
  i_playTween = !m_bLock;
}

void SpecialChapterButton::Unfold(bool open) {
  GameObject* body = &i_spriteChpaterBG->gameObject();
  if (open) {
    // The body has to be active before its tweens are played. When folding it stays active until
    // OnUnfoldFinished, so the closing movement can be seen.
    body->SetActive(true);
    UITweener::PlayAll(body, true, std::nullopt, true);
  } else {
    for (UITweener* t : UITweener::Under(body, std::nullopt, true)) t->PlayReverse();
  }
  // The list makes room for the body as it starts to unfold, and closes the gap once it is
  // folded away.
  if (open)
    if (GameObject* r = m_objReceiver.Get()) r->SendMessage("Reposition");
}

// Both directions end here, and the tween that has just finished tells which one it was. Apart
// from SetChapter this is the only place that changes m_isOpen, so the flag holds the settled
// state and not the movement.
void SpecialChapterButton::OnUnfoldFinished() {
  const UITweener* t = UITweener::current();
  if (t && t->forward()) {
    m_isOpen = true;
    return;
  }
  m_isOpen = false;
  // The body is switched off before the message goes out, because Reposition adds the height of
  // each body that is still shown and would otherwise leave the gap.
  i_spriteChpaterBG->gameObject().SetActive(false);
  if (GameObject* r = m_objReceiver.Get()) r->SendMessage("Reposition");
}

bool SpecialChapterButton::bodyShown() const { return i_spriteChpaterBG->gameObject().activeSelf(); }

void SpecialChapterButton::OnClickCenter() {
  if (m_bLock) {
    // A locked cell without a price has nothing to offer, so the click ends here.
    if (m_strPrice.empty()) return;
    const std::size_t us = m_strPrice.find('_');
    // The item keeps its leading character for the title key: "P20_3" gives "ITEM_TITLE_P20" and
    // count "3". Without "_" substr takes the whole price and the count is "0".
    const std::string item = m_strPrice.substr(0, us);
    const std::string count = us == std::string::npos ? "0" : m_strPrice.substr(us + 1);
    PopupUI::Instance().Show("", Format(Loc("OPEN_SPECIAL_DUNGEON"), Loc(Format("ITEM_TITLE_{0}", item)), count), 2,
                             &gameObject(), "OpenDungeon");
    return;
  }
  Unfold(!m_isOpen);
  stage::SpringToBlock(gameObject(), true);
}

// Runs once the popup is confirmed. The price is read again from m_strPrice, since the popup
// carries only the method name, and CheckBeforeBuy can still stop the purchase before anything is
// sent.
void SpecialChapterButton::OpenDungeon() {
  if (m_strPrice.empty() || !CUtils::CheckBeforeBuy(m_strPrice, true)) return;
  const std::size_t us = m_strPrice.find('_');
  const std::string item = m_strPrice.substr(0, us);
  const int count = us == std::string::npos ? 0 : CUtils::ParseInt(m_strPrice.substr(us + 1));
  CWWWConnect::Instance().Connect(net::stage::OpenKeyText(m_nChapterId, item, count), &gameObject(),
                                  "CompleteOpenDungeon", "FailedOpenDungeon");
}

void SpecialChapterButton::CompleteOpenDungeon(const std::string& answer) {
  CSDKManager::Instance().SetTJSenarioSpecialDungeonKey(m_nChapterId);
  if (GameObject* r = m_objReceiver.Get()) {
    r->SendMessage("RefreshPlayerKeyInfo");
    // The answer is a new open list. The list panel rebuilds itself from it and destroys this cell
    // with the others, so this stays the last step and no member should be used after it.
    r->SendMessage("SetStageList", Value(answer));
  }
}

// A refusal leaves the lock and the price untouched, so the next click offers the keys again.
void SpecialChapterButton::FailedOpenDungeon(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// Counts down from the time held at the start and runs until the time is used up, then locks the
// cell, redraws it and ends. A kNoLimit cell takes the same exit on the first pass but is not
// locked.
Routine SpecialChapterButton::UpdateTime() {
  const int kept = m_nRemainTime;
  const double start = Time::realtimeSinceStartup();
  while (true) {
    if (m_nRemainTime < 1) {
      if (m_nRemainTime != kNoLimit) m_bLock = true;
      SetPrice();
      SetInfo();
      co_return;
    }
    // The time left is worked out from the start each time instead of taking one off per tick, so
    // late wake-ups do not add up: 90 seconds kept and 30.7 passed gives 90 - 30 = 60.
    m_nRemainTime = kept - static_cast<int>(Time::realtimeSinceStartup() - start);
    if (m_labelLeftTime)
      m_labelLeftTime->SetText(Format(Loc("SPECIAL_CHAPTER_REMAIN_TIME"),
                                      CTimerManager::GetVeryShortTimeString(std::max(0, m_nRemainTime))));
    co_await WaitRealSeconds(1.0f);
  }
}

void SpecialChapterButton::ShowDropInfo(int stageId) {
  // An unknown stage id leaves the popup as it was.
  if (const StageInfo* s = stage::FindStage(stageId)) stage::StageHooks::Current().DropInfoPopup().SetInfo(*s);
}

void SpecialChapterButton::HideDropInfo(int) { stage::StageHooks::Current().DropInfoPopup().Hide(); }
