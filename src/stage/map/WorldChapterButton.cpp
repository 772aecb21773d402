/*
 * Builds one chapter node of the adventure map and redraws it for the player's progress. Make
 * assembles the widgets and leaves the node closed; SetChapterStatus then picks a look from its
 * flags and hands an open node to SetNormalChapter, which also ends the opening animation. The
 * chapter comes from the node's name and the map's difficulty, so a change of difficulty shows
 * only after another status call. SetBoss has to run before that call for a boss to appear, and a
 * guarding boss takes the place of the piece icon. Progress, bonuses and events are read from the
 * game and user data at redraw time.
 */
#include "stage/map/WorldChapterButton.h"

#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/CLobbyUIManager.h"
#include "stage/StageRoad.h"
#include "stage/map/ChapterPieceInfo.h"
#include "stage/map/WorldChapterDot.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Accepts null because i_objCharacter stays null on a node that was never given a boss.
void WorldChapterButtonShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Read afresh on each call rather than stored, so the methods here follow the map's current
// difficulty.
StageLevel MapLevel() { return CGameManager::Instance().m_nLastStageLevel; }
}  // namespace

// The first character of the code is a type letter and the rest is the hero number: "J12" gives
// hero 12. A code shorter than two characters leaves the icon as it was. A disabled drop is drawn
// at half brightness.
void ChapterPieceInfo::SetDropInfo(const std::string& strItem, bool isEnable) {
  if (!i_spritePieceIcon || strItem.size() < 2) return;
  CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::ParseInt(strItem.substr(1)), 1);
  i_spritePieceIcon->SetColor(isEnable ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1});
}

// SetChapterStatus starts the animation by its text name, so the name bound here and the one
// passed to StartRoutine must stay the same.
void WorldChapterButton::Bind(ClassBinder<WorldChapterButton>& b) {
  b.Method("SetNormalChapter", &WorldChapterButton::SetNormalChapter);
  b.Method("SetBossCharcater", &WorldChapterButton::SetBossCharcater);
  b.Routine("ShowOpenEffect", &WorldChapterButton::ShowOpenEffect);
}

// All widgets must exist before the closing SetChapterStatus call, which uses the lock layer,
// badges, piece icon and reward, several of them without a null check.
WorldChapterButton* WorldChapterButton::Make(GameObject& page, int normalChapterId, Vec3 pos, Vec3 dotsFrom) {
  GameObject* node = GameObject::Create(std::to_string(normalChapterId), &page);
  node->transform().SetLocalPosition(pos);
  auto* n = node->AddComponent<WorldChapterButton>();
  // The path dots sit between the previous node and this one.
  n->i_objDotRoot = GameObject::Create("Dots", node);
  for (int i = 0; i < kDots; ++i) {
    // With three dots t is 0.25, 0.5 and 0.75, which puts them at 75, 50 and 25 percent of the way
    // back to the previous node. Index 0 is thus the farthest from this node, and ShowOpenEffect,
    // walking the list in order, draws the path towards it.
    const float t = static_cast<float>(i + 1) / static_cast<float>(kDots + 1);
    GameObject* d = &layerui::MakeSprite("Dot", n->i_objDotRoot, {dotsFrom.x * (1 - t), dotsFrom.y * (1 - t), 0}, 14,
                                         14, "08_map_dot", Color::FromBytes(0xd0, 0xc0, 0x90), 11)
                         ->gameObject();
    auto* dot = d->AddComponent<WorldChapterDot>();
    dot->i_objNew = &layerui::MakeSprite("New", d, {0, 0, 0}, 20, 20, "08_map_dot_new",
                                         Color::FromBytes(0xff, 0xf0, 0x60), 12)
                         ->gameObject();
    auto* pulse = dot->i_objNew->AddComponent<TweenScale>();
    pulse->from = {1.6f, 1.6f, 1};
    pulse->to = {1, 1, 1};
    pulse->duration = 0.3f;
    pulse->SetEnabled(false);
    dot->i_objNew->SetActive(false);
    n->i_objDot.push_back(dot);
  }
  // A tap on the node or its title above it names the node's chapter to the map.
  Button* tap = layerui::MakeButton(
      "Tap", node, {0, 25, 0}, 120, 170, "",
      [normalChapterId] {
        // The manager and the panel are looked up at tap time, so a tap without either does
        // nothing. The message carries the normal chapter id at every difficulty.
        if (CLobbyUIManager* m = CLobbyUIManager::Find())
          if (GameObject* map = m->Panel(LobbyMenu::DUNGEON))
            map->SendMessage("OnClickChapterButton", Value(std::to_string(normalChapterId)));
      },
      nullptr, 13);
  // Transparent, so the button serves only as the tap area and the node's own layers supply the
  // picture.
  if (auto* face = tap->gameObject().GetComponent<Sprite>()) face->SetAlpha(0.0f);

  n->i_objNormal = &layerui::MakeSprite("Normal", node, {0, 0, 0}, 110, 110, "08_map_node_open",
                                        Color::FromBytes(0x50, 0x90, 0x60), 14)
                        ->gameObject();
  // The title sits over the node, clear of the boss figure that stands in its middle and as
  // wide as the nodes' spacing, so neighbouring titles never meet.
  n->i_labelChapterName = layerui::MakeLabel("Name", n->i_objNormal, {0, 70, 0}, 116, 28, 20, 16);
  n->i_sliderGage = layerui::MakeSprite("Gage", n->i_objNormal, {0, -30, 0}, 90, 12, "08_map_gage",
                                        Color::FromBytes(0x60, 0xe0, 0x60), 16);
  n->i_sliderGage->SetType(SpriteType::Filled);
  n->i_labelChapterGage = layerui::MakeLabel("Percent", n->i_objNormal, {0, -8, 0}, 90, 26, 20, 16);
  n->i_spriteNew = layerui::MakeSprite("New", n->i_objNormal, {44, 44, 0}, 40, 20, "08_map_new",
                                       Color::FromBytes(0xff, 0x50, 0x40), 17);
  n->i_objActive = &layerui::MakeSprite("Active", node, {0, 0, 0}, 130, 130, "08_map_node_active",
                                        Color::FromBytes(0xff, 0xf0, 0x90), 13)
                        ->gameObject();
  auto* glow = n->i_objActive->AddComponent<TweenAlpha>();
  glow->from = 1.0f;
  glow->to = 0.0f;
  glow->duration = 0.5f;
  // Kept off until ShowOpenEffect rewinds and plays it; otherwise the fade could be spent before
  // the layer is ever shown.
  glow->SetEnabled(false);
  // The lock layer carries no title: a chapter not reached shows its lock, its piece icon or
  // boss and its reward; its title comes with the open look.
  n->i_objLock = &layerui::MakeSprite("Lock", node, {0, 0, 0}, 110, 110, "08_map_node_lock",
                                      Color::FromBytes(0x50, 0x50, 0x58), 14)
                      ->gameObject();
  // One icon serves both looks: ShowPieceIcon moves it under the layer being shown, so it
  // disappears together with that layer.
  GameObject* piece = GameObject::Create("PieceInfo", node);
  n->i_infoIcon = piece->AddComponent<ChapterPieceInfo>();
  n->i_infoIcon->i_spritePieceIcon = layerui::MakeSprite("Icon", piece, {-40, -52, 0}, 40, 40, "hero_thumb",
                                                         Color::White(), 18);
  n->i_spriteBonus = layerui::MakeSprite("Bonus", node, {-58, 36, 0}, 50, 30, "08_map_event_exp",
                                         Color::FromBytes(0xff, 0x90, 0x30), 19);
  n->i_labelBonus = layerui::MakeLabel("Text", &n->i_spriteBonus->gameObject(), {0, 0, 0}, 50, 24, 16, 20);
  n->i_objPieceBonus = GameObject::Create("PieceBonus", node);
  n->i_objPieceBonus->transform().SetLocalPosition({46, -52, 0});
  layerui::MakeSprite("Badge", n->i_objPieceBonus, {0, 0, 0}, 44, 24, "08_map_event_piece",
                      Color::FromBytes(0xc0, 0x60, 0xff), 19);
  n->i_spritePieceBonusRate = layerui::MakeSprite("Rate", n->i_objPieceBonus, {0, 0, 0}, 40, 20, "img_dropratex2",
                                                  Color::White(), 20);
  n->i_objCompleteReward = GameObject::Create("CompleteReward", node);
  n->i_objCompleteReward->transform().SetLocalPosition({40, -52, 0});
  n->i_spriteCompleteReward = layerui::MakeSprite("Picture", n->i_objCompleteReward, {0, 5, 0}, 30, 30, "gem",
                                                  Color::FromBytes(0x60, 0xc0, 0xff), 19);
  n->i_labelCompleteReward = layerui::MakeLabel("Amount", n->i_objCompleteReward, {0, -16, 0}, 60, 20, 16, 20);
  n->i_objPrizmReward = GameObject::Create("PrizmReward", node);
  n->i_objPrizmReward->SetActive(false);
  n->i_spriteBonus->gameObject().SetActive(false);
  n->i_objPieceBonus->SetActive(false);
  n->i_objActive->SetActive(false);
  // At creation: the later look (lock layer, no dots, the reward at half opacity).
  n->SetChapterStatus(false, false, false, false, false);
  return n;
}

// The name is data here, so renaming the object changes its chapter. A node named "103" is chapter
// 103 at NORMAL, 10103 at HARD and 20103 at HELL; other difficulties keep the plain id.
int WorldChapterButton::NodeChapter() const {
  int id = CUtils::ParseInt(gameObject().name());
  if (MapLevel() == StageLevel::HELL) id += 20000;
  if (MapLevel() == StageLevel::HARD) id += 10000;
  return id;
}

// A stage id is the chapter id times ten plus the stage number, so chapter 10103 is looked up by
// its first stage, 101031.
bool WorldChapterButton::HasChapter() const { return stage::FindStage(NodeChapter() * 10 + 1) != nullptr; }

// Bosses guard nodes at NORMAL only, and only until CheckBoss accepts the boss stage. A node
// without SetBoss keeps both ids at 0 and is never guarded.
bool WorldChapterButton::BossGuards() const {
  return MapLevel() == StageLevel::NORMAL && i_bossId != 0 && i_nLastStage != 0 &&
         !CUserData::Instance().CheckBoss(i_nLastStage);
}

// Relies on m_nChapterId being up to date. The icon is hidden first so that one from an earlier
// difficulty cannot linger; only codes starting with 'J' bring it back, dimmed when the stage has
// no pieces.
void WorldChapterButton::ShowPieceIcon(GameObject* layer) {
  GameObject& icon = i_infoIcon->gameObject();
  icon.transform().SetParent(&layer->transform(), true);
  icon.SetActive(false);
  const StageInfo* first = stage::FirstStage(m_nChapterId);
  if (first && !first->strIcon.empty() && first->strIcon[0] == 'J') {
    icon.SetActive(true);
    i_infoIcon->SetDropInfo(first->strIcon, first->nPiece > 0);
  }
}

WorldChapterButton::Reward WorldChapterButton::RewardOf(StageLevel level, int chapterId, bool last) {
  if (level == StageLevel::HELL) {
    if (last) return {"item_cardpack_p", 0, 0, 40};
    const int c = chapterId % 10000;
    // Tested from the top down on the id without its difficulty offset: 20103 becomes 103 and
    // gives 30, 20405 gives 40, 20705 gives 50 and 20901 gives 60.
    const int amount = c > 899 ? 60 : c > 699 ? 50 : c < 400 ? 30 : 40;
    return {"gem", amount, 5, 30};
  }
  return {"gem", last ? 10 : 5, 5, 30};
}

// Walks the whole stage table, so the cost grows with the table and not with the chapter. With 3
// of 7 stages cleared the bar fills to about 0.43 and the text reads 42.
int WorldChapterButton::GaugePercent(int chapterId, float* fill) {
  int total = 0, cleared = 0;
  for (const auto& [id, row] : CGameManager::Instance().GameData().dicStageData)
    if (row && row->nChapterId == chapterId) {
      ++total;
      if (row->isClear) ++cleared;
    }
  // A chapter the stage table does not hold reads 0 %, with an empty bar.
  const float share = total > 0 ? static_cast<float>(cleared) / static_cast<float>(total) : 0.0f;
  if (fill) *fill = share;
  return static_cast<int>(share * 100.0f);
}

void WorldChapterButton::SetChapterStatus(bool isOpen, bool isEffect, bool bLastChapter, bool isCompleted,
                                          bool isLock) {
  // These fields are set before any drawing: SetBossCharcater reads the lock flag, while the piece
  // icon and the reward read the chapter id.
  m_isLock = isLock;
  m_bLastChapter = bLastChapter;
  m_nChapterId = NodeChapter();
  // Hidden in every case first; the branches below show the figure again only while the boss still
  // guards the node.
  WorldChapterButtonShow(i_objCharacter, false);
  if (isOpen) {
    WorldChapterButtonShow(i_objLock, false);
    WorldChapterButtonShow(i_objNormal, false);
    WorldChapterButtonShow(i_objActive, false);
    SetNormalChapter();
  } else {
    for (WorldChapterDot* d : i_objDot) d->gameObject().SetActive(false);
    WorldChapterButtonShow(i_objLock, true);
    WorldChapterButtonShow(i_objNormal, false);
    WorldChapterButtonShow(i_objActive, false);
    WorldChapterButtonShow(&i_spriteBonus->gameObject(), false);
    WorldChapterButtonShow(i_objPieceBonus, false);
    if (BossGuards()) SetBossCharcater();
    else ShowPieceIcon(i_objLock);
  }
  // The animation plays on from the look just set: it lights the dots, removes the lock layer and
  // finishes in SetNormalChapter. The reward below is filled in without waiting for it.
  if (isEffect) StartRoutine("ShowOpenEffect");
  // A cleared chapter has nothing left to give, so the reward is hidden and its picture and amount
  // are left untouched.
  if (isCompleted) {
    WorldChapterButtonShow(i_objCompleteReward, false);
    WorldChapterButtonShow(i_objPrizmReward, false);
    return;
  }
  WorldChapterButtonShow(i_objCompleteReward, true);
  i_spriteCompleteReward->SetAlpha(isOpen ? 1.0f : 0.5f);
  i_labelCompleteReward->SetAlpha(isOpen ? 1.0f : 0.5f);
  WorldChapterButtonShow(i_objPrizmReward, false);
  const Reward r = RewardOf(MapLevel(), m_nChapterId, bLastChapter);
  CThumbnailManager::Instance().SetEtcThumb(i_spriteCompleteReward, r.picture);
  i_spriteCompleteReward->SetSpriteName(r.picture);
  i_labelCompleteReward->SetText(r.amount > 0 ? Format("x{0}", r.amount) : std::string());
  // The gem sits 5 units up to leave room for the amount below it; the card pack has no amount, so
  // it is centred and drawn larger.
  i_spriteCompleteReward->gameObject().transform().SetLocalPosition({0, r.y, 0});
  i_spriteCompleteReward->SetSize(r.width, r.width);
}

// Leaves the lock layer alone, so the caller must hide it first, as SetChapterStatus and
// ShowOpenEffect both do.
void WorldChapterButton::SetNormalChapter() {
  for (WorldChapterDot* d : i_objDot) d->gameObject().SetActive(true);
  WorldChapterButtonShow(i_objNormal, true);
  m_nChapterId = NodeChapter();
  const CGameManager& gm = CGameManager::Instance();
  const int current = MapLevel() == StageLevel::HARD   ? gm.CurrentHardChapter()
                      : MapLevel() == StageLevel::HELL ? gm.CurrentHellChapter()
                                                       : gm.CurrentNormalChapter();
  // Only the current chapter has its stages counted. Any other open node is shown as 100% without
  // a check, so callers must open only chapters the player has reached.
  if (m_nChapterId == current) {
    float fill = 0;
    const int percent = GaugePercent(m_nChapterId, &fill);
    i_sliderGage->SetFillAmount(fill);
    i_labelChapterGage->SetText(Format("{0:D}%", percent));
    WorldChapterButtonShow(&i_spriteNew->gameObject(), true);
  } else {
    i_sliderGage->SetFillAmount(1.0f);
    i_labelChapterGage->SetText("100%");
    WorldChapterButtonShow(&i_spriteNew->gameObject(), false);
  }
  // The title uses the last digit of the id: 10103 reads as chapter 3.
  i_labelChapterName->SetText(Format("{0} {1}", Localization::Get("CHAPTER_PROPERTY"), m_nChapterId % 10));
  if (BossGuards()) SetBossCharcater();
  else ShowPieceIcon(i_objNormal);

  // The chapter's first stage decides the badge for the whole node.
  const StageInfo* first = stage::FirstStage(m_nChapterId);
  const bool bonus = first && first->nStageType == StageType::BONUS;
  WorldChapterButtonShow(&i_spriteBonus->gameObject(), bonus);
  if (bonus) {
    struct Look {
      StageBunus kind;
      const char* sprite;
      const char* text;
    };
    // A bonus kind without a row here would keep the badge's previous picture and text, so a new
    // kind needs its own entry.
    static constexpr Look kLooks[] = {{StageBunus::DROP, "08_map_event_drop", "x1.5"},
                                      {StageBunus::EXP, "08_map_event_exp", "x2"},
                                      {StageBunus::COIN, "08_map_event_gold", "x2"},
                                      {StageBunus::STAMINA, "08_map_event_stamina", "1/2"}};
    for (const Look& l : kLooks)
      if (l.kind == first->nStageBonus) {
        i_spriteBonus->SetSpriteName(l.sprite);
        i_labelBonus->SetText(l.text);
      }
  }
  WorldChapterButtonShow(i_objPieceBonus, false);
  // The hundreds digit is the region at every difficulty: 10103 % 1000 is 103, and 103 / 100 is 1.
  // It is made a string because the event stores its region as text.
  const std::string region = std::to_string(m_nChapterId % 1000 / 100);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::NSTAGE_DROP_EVENT && CUtils::IsEventActiveByEventInfo(e) &&
        e.strValue2 == region) {
      WorldChapterButtonShow(i_objPieceBonus, true);
      // A rate of "2" picks img_dropratex2. When several active events match the region, the last
      // in the list sets the picture.
      i_spritePieceBonusRate->SetSpriteName(Format("img_dropratex{0}", e.strValue1));
    }
}

// The figure is created once; later calls only replace the ids. Each call ends with the figure
// hidden, so a status call must follow to show it.
void WorldChapterButton::SetBoss(int lastStage, int bossId) {
  i_nLastStage = lastStage;
  i_bossId = bossId;
  if (!i_objCharacter) {
    i_objCharacter = GameObject::Create("Boss", &gameObject());
    i_objCharacter->transform().SetLocalPosition({0, 8, 0});
    auto* f = i_objCharacter->AddComponent<figure::Figure>();
    f->radius = 34.0f;
    layerui::MakeSprite("lights", i_objCharacter, {0, 0, 0}, 96, 96, "08_map_boss_lights",
                        Color{1.0f, 0.85f, 0.4f, 0.35f}, 15);
  }
  i_objCharacter->SetActive(false);
}

void WorldChapterButton::SetBossCharcater() {
  if (i_objCharacter) {
    i_objCharacter->SetActive(true);
    if (auto* f = i_objCharacter->GetComponent<figure::Figure>()) {
      // A missing hero row is only logged, and the rest of the look is still applied.
      if (const HeroBaseInfo* row = herofigure::FindHero(i_bossId))
        herofigure::Setup(*f, *row, {.skin = "normal", .renderQueue = 1600, .outlineWidth = 0.005f});
      else
        log::Warning("stage", "chapter " + std::to_string(m_nChapterId) + ": no hero row for the boss " +
                                  std::to_string(i_bossId));
      f->ClearTracks();  // the first pose
      f->tintColor = Color::White();
      f->grey = m_isLock;  // the locked look of a closed region
      // A time scale of 0 freezes the boss of a locked node in its pose.
      f->timeScale = m_isLock ? 0.0f : 1.0f;
    }
    if (Transform* lights = i_objCharacter->transform().Find("lights")) lights->gameObject().SetActive(!m_isLock);
  }
  GameObject& icon = i_infoIcon->gameObject();
  // Put away under the lock layer and switched off, so the piece icon does not show beside the
  // boss.
  icon.transform().SetParent(&i_objLock->transform(), true);
  icon.SetActive(false);
}

// Runs about 2.6 seconds: 0.8 of delay, 0.1 for each of three dots, 0.5 of glow and 1.0 of rest.
// Lobby input is off throughout, so any early exit added here must turn it back on.
Routine WorldChapterButton::ShowOpenEffect() {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->EnableCollision(false);
  co_await WaitSeconds(0.8f);
  for (std::size_t i = 0; i < i_objDot.size(); ++i) {
    i_objDot[i]->gameObject().SetActive(true);
    i_objDot[i]->SetDot(true);
    co_await WaitSeconds(0.1f);
    CSoundManager::Instance().PlayUISound(UISound::CHAPTER_OPEN_DOT);
  }
  WorldChapterButtonShow(i_objLock, false);
  WorldChapterButtonShow(i_objActive, true);
  for (UITweener* t : UITweener::Under(i_objActive)) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  CSoundManager::Instance().PlayUISound(UISound::CHAPTER_OPEN);
  // Matches the glow's duration. Nothing hides the active layer afterwards; its fade to zero alpha
  // is what removes it from view.
  co_await WaitSeconds(0.5f);
  SetNormalChapter();
  co_await WaitSeconds(1.0f);
  // Looked up again because the lobby may have changed during the waits. Popups are checked last,
  // once the node is open and input is back.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) {
    m->EnableCollision(true);
    m->CheckPopup();
  }
}
