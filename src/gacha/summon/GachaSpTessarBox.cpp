/*
 * Shows a box's current, next and later hero line-ups on a tile, a detail header and a help popup.
 * ShowInfo on the tile parses an answer into static lists, draws its own widgets from them and
 * then raises DidUpdateInfo. The header's Refresh registers a one-shot handler on that list and
 * asks the panel for new event data, so it redraws once the answer has been stored. The popup
 * reads the same lists each time it opens. Because the lists are static, the last answer shown
 * replaces the data for every tile and header.
 */
#include "gacha/summon/GachaSpTessarBox.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaBoxGacha.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/card/HeroDetailUI.h"
#include "net/commands/GachaCommands.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

// Strips spaces from both ends only; tabs and line breaks stay. The argument is taken by value, so
// the caller's string is unchanged.
std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// Maps a hero's property to an index for GetGachaTintColor; a property without its own case gets
// 237.
int TintIndex(Properties p) {
  switch (p) {
    case Properties::W: return 238;
    case Properties::T: return 239;
    case Properties::K: return 243;
    case Properties::L: return 242;
    default: return 237;
  }
}

// Figures and next-line-up cells from the static lists; a line-up shorter than its widgets
// hides the rest. The tint follows the current line-up's first hero.
void DrawLineUps(const std::vector<Sprite*>& figures, const std::vector<Sprite*>& next, Sprite* bg, Label* label) {
  // The widgets drive the loop, not the heroes, so extra heroes are ignored and a widget is hidden
  // both when the list is too short and when its hero id is not in the table. With two figures and
  // one known hero, figure 0 is drawn and figure 1 is hidden.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const HeroBaseInfo* row = i < GachaSpTessarBoxScript::currentHeroes.size()
                                  ? herofigure::FindHero(GachaSpTessarBoxScript::currentHeroes[i])
                                  : nullptr;
    figures[i]->gameObject().SetActive(row != nullptr);
    if (row) CThumbnailManager::Instance().SetHeroThumb(figures[i], row->nDesignId, 1);
  }
  // With an empty line-up or an unknown first hero, the background keeps the colour it had before.
  if (!GachaSpTessarBoxScript::currentHeroes.empty())
    if (const HeroBaseInfo* first = herofigure::FindHero(GachaSpTessarBoxScript::currentHeroes[0])) {
      const Color c = CUtils::GetGachaTintColor(TintIndex(first->nProperty));
      // The labels draw in one colour: only the background takes the tint.
      if (bg) bg->SetColor(c);
      (void)label;
    }
  for (std::size_t i = 0; i < next.size(); ++i) {
    const HeroBaseInfo* row = i < GachaSpTessarBoxScript::nextHeroes.size()
                                  ? herofigure::FindHero(GachaSpTessarBoxScript::nextHeroes[i])
                                  : nullptr;
    next[i]->gameObject().SetActive(row != nullptr);
    if (row) CThumbnailManager::Instance().SetHeroThumb(next[i], row->nDesignId, 1);
  }
}

// Goes from the hero's row to its base hero's name; an unknown id gives an empty string, which
// still takes a place in the caller's text.
std::string BaseName(int heroId) {
  const HeroBaseInfo* row = herofigure::FindHero(heroId);
  return row ? CUtils::GetBasicHeroName(row->nBaseHeroId) : std::string();
}

void MakeTitle(Sprite* sprite, int index) {
  sprite->SetAtlas("GachaUI");
  sprite->SetSpriteName(SpTessarTitleSprite(index));
  sprite->MakePixelPerfect();
}

}  // namespace

// --- The callback list ---

int CallbackList::Add(std::function<void()> fn) {
  // Ids start at 1 and count up, which leaves 0 free for the header's m_handler to mean "no
  // handler".
  const int id = next_++;
  auto copy = handlers_;
  copy.emplace_back(id, std::move(fn));
  handlers_.swap(copy);
  return id;
}

void CallbackList::Remove(int id) {
  auto copy = handlers_;
  // An id that is not in the list changes nothing, so removing a handler twice does no harm.
  std::erase_if(copy, [id](const auto& h) { return h.first == id; });
  handlers_.swap(copy);
}

void CallbackList::Raise() {
  // The copy also keeps each function object alive while it runs. The header's handler removes
  // itself from handlers_ in the middle of its own call, and without the copy that would destroy
  // the running lambda and break the loop.
  const auto copy = handlers_;
  for (const auto& h : copy) h.second();
}

std::string SpTessarTitleSprite(int index) {
  const std::string name = Format("gacha_title_{0}", index);
  return Atlas::HasSprite("GachaUI", name) ? name : "gacha_title_sptessarbox";
}

// --- The hero cell ---

void GachaSpTessarBoxHeroScript::Bind(ClassBinder<GachaSpTessarBoxHeroScript>& b) {
  b.Method("OnClick", &GachaSpTessarBoxHeroScript::OnClick);
}

GachaSpTessarBoxHeroScript* GachaSpTessarBoxHeroScript::Create(GameObject& parent, const std::string& name, Vec3 pos) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(pos);
  auto* c = o->AddComponent<GachaSpTessarBoxHeroScript>();
  // Button lambdas capture a Ref and test it on each click, so they never go through a raw
  // component pointer.
  Ref<GachaSpTessarBoxHeroScript> self(c);
  Button* b = layerui::MakeButton("Frame", o, {0, 0, 0}, 120, 120, "", [self] {
    if (GachaSpTessarBoxHeroScript* s = self.Get()) s->OnClick();
  }, nullptr, 63);
  c->heroIconSprite = layerui::MakeSprite("Icon", &b->gameObject(), {0, 0, 0}, 100, 100, "hero_thumb", Color::White(), 64);
  c->frameOverlaySprite = layerui::MakeSprite("Guide", o, {-44, -44, 0}, 26, 26, "guide_F", Color::White(), 65);
  c->unitTypeSprite = layerui::MakeSprite("UnitType", o, {44, -44, 0}, 26, 26, "unit_A", Color::White(), 65);
  c->rarityHolderObject = GameObject::Create("Rarity", o);
  c->rarityHolderObject->transform().SetLocalPosition({0, 50, 0});
  for (int k = 0; k < 6; ++k)
    layerui::MakeSprite(("Star" + std::to_string(k)).c_str(), c->rarityHolderObject,
                        {-40.0f + 16.0f * static_cast<float>(k), 0, 0}, 14, 14, "team_thumb_star_gold", Color::White(), 65);
  return c;
}

void GachaSpTessarBoxHeroScript::SetHeroIcon(int heroId, bool isFusion) {
  const HeroBaseInfo* row = herofigure::FindHero(heroId);
  // The cell must be active before the star loop below, which skips stars that are not active in
  // the hierarchy. An unknown id hides the cell and returns before any stored field changes.
  gameObject().SetActive(row != nullptr);
  if (!row) return;
  CThumbnailManager::Instance().SetHeroThumb(heroIconSprite, row->nDesignId, 1);
  heroIconSprite->transform().SetLocalPosition({0, 0, 0});
  heroIconSprite->SetSize(100, 100);
  unitTypeSprite->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
  int k = 0;
  // Every active star stays visible and only its sprite changes. For rarity 4, stars 0 to 3 are
  // gold, or red for a fusion hero, and stars 4 and 5 are clear. A rarity above 6 simply fills all
  // six.
  for (GameObject* star : rarityHolderObject->transform().children()) {
    if (!star->activeInHierarchy()) continue;
    if (auto* s = star->GetComponent<Sprite>()) {
      s->SetEnabled(true);
      s->SetSpriteName(k < row->nRarity ? (isFusion ? "team_thumb_star_red" : "team_thumb_star_gold")
                                        : "team_thumb_star_clear");
    }
    ++k;
  }
  frameOverlaySprite->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  // The row is copied into the cell, so OnClick can open the detail page without another table
  // lookup.
  HeroInfo = *row;
  IsFusion = isFusion;
  hasHero = true;
}

void GachaSpTessarBoxHeroScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // A cell that has never been given a known hero only plays the click sound.
  if (!hasHero) return;
  // The last argument is the hero's rarity for a fusion hero and 0 otherwise.
  heroes::HeroDetailUI::Instance().ShowShopHero(HeroInfo, 1, IsFusion ? HeroInfo.nRarity : 0);
}

// --- The tile ---

CallbackList& GachaSpTessarBoxScript::DidUpdateInfo() {
  // The function-local static is built on first use, so tiles and headers share one list whichever
  // of them asks first.
  static CallbackList list;
  return list;
}

void GachaSpTessarBoxScript::Bind(ClassBinder<GachaSpTessarBoxScript>& b) {
  b.Method("OnShowHelpPopup", &GachaSpTessarBoxScript::OnShowHelpPopup);
}

GachaSpTessarBoxScript* GachaSpTessarBoxScript::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Gacha_SpTessarBox", &parent);
  // The tile starts inactive, and nothing in Create or SetInfo activates it; that is left to the
  // caller.
  o->SetActive(false);
  auto* t = o->AddComponent<GachaSpTessarBoxScript>();
  Ref<GachaSpTessarBoxScript> self(t);
  Button* bg = layerui::MakeButton("BG", o, {0, 0, 0}, gacha::GachaItemScript::kWidth, gacha::GachaItemScript::kHeight,
                                   "", [self] {
                                     // The click goes to the receiver from SetInfo with this
                                     // tile's object as the argument, so the receiver can tell
                                     // which tile was hit. If the tile or the receiver is gone,
                                     // the click is dropped.
                                     GachaSpTessarBoxScript* s = self.Get();
                                     if (GameObject* r = s ? s->m_receiver.Get() : nullptr)
                                       r->SendMessage("OnClickMainButton", Value(&s->gameObject()));
                                   }, nullptr, 4);
  t->i_spriteBG = bg->gameObject().GetComponent<Sprite>();
  t->i_spriteTitle = layerui::MakeSprite("Title", o, {-150, 100, 0}, 300, 50, "gacha_title_sptessarbox", Color::White(), 8);
  // The figures are 130 apart, at x -250 and -120; the next line-up follows at 60, 150 and 240 on
  // the same row.
  for (int i = 0; i < kFigures; ++i)
    t->heroSkeletonAniList.push_back(layerui::MakeSprite(("Figure" + std::to_string(i)).c_str(), o,
                                                         {-250.0f + 130.0f * static_cast<float>(i), -10, 0}, 120, 120,
                                                         "hero_thumb", Color::White(), 7));
  for (int i = 0; i < kNext; ++i)
    t->nextHeroThumbs.push_back(layerui::MakeSprite(("Next" + std::to_string(i)).c_str(), o,
                                                    {60.0f + 90.0f * static_cast<float>(i), -10, 0}, 80, 80,
                                                    "hero_thumb", Color::White(), 7));
  t->rewardLabel = layerui::MakeLabel("Reward", o, {0, -105, 0}, 640, 40, 22, 8);
  layerui::MakeButton("Help", o, {290, 100, 0}, 56, 48, "?", [self] {
    if (GachaSpTessarBoxScript* s = self.Get()) s->OnShowHelpPopup();
  }, nullptr, 9);
  return t;
}

void GachaSpTessarBoxScript::SetInfo(int index, const std::string& name, GameObject* receiver,
                                     GachaSpTessarBoxHelpPopup* popup) {
  gameObject().SetName(name);
  // ShowInfo compares Index with each event's strValue2, so SetInfo has to run before ShowInfo for
  // the event and its remaining time to be found.
  Index = index;
  helpPopup = popup;
  MakeTitle(i_spriteTitle, index);
  m_receiver = receiver;
}

void GachaSpTessarBoxScript::ShowInfo(const std::string& answer) {
  // The lists are cleared before parsing, so an unreadable answer or one without an "H" block
  // leaves them empty and hides the line-ups instead of showing the old ones.
  currentHeroes.clear();
  nextHeroes.clear();
  laterHeroes.clear();
  const auto a = net::gacha::ReadEvent(answer);
  if (!a) engine::log::Warning("gacha", "the special box's answer is unreadable: " + a.error());
  if (a)
    for (const auto& b : a->standing) {
      if (b.stype != "H") continue;
      // Only the first "H" block counts. Its sval entries fill current, next and later in that
      // order; a block with two entries leaves laterHeroes empty, and entries after the third are
      // ignored.
      std::vector<int>* lists[] = {&currentHeroes, &nextHeroes, &laterHeroes};
      for (std::size_t i = 0; i < 3 && i < b.sval.size(); ++i) *lists[i] = b.sval[i];
      break;
    }
  DrawLineUps(heroSkeletonAniList, nextHeroThumbs, i_spriteBG, rewardLabel);
  // Event and time are reset first, so they stay blank and 0 when no active event names this box.
  // Otherwise the first match in eventList wins.
  EventInfo = ::EventInfo{};
  RemainTime = 0;
  for (const ::EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (CUtils::IsEventActiveByEventInfo(e) && CUtils::ParseInt(e.strValue2) == Index) {
      EventInfo = e;
      RemainTime = CUtils::GetEventActiveByEventInfo(e);
      break;
    }
  // The text names two heroes, so a shorter line-up clears the label.
  if (currentHeroes.size() >= 2) {
    auto rarity = [](int id) {
      const HeroBaseInfo* r = herofigure::FindHero(id);
      return r ? r->nRarity : 0;
    };
    // The remaining time is formatted on its own and then put in brackets after the description,
    // as in "description (time)". An unknown hero contributes rarity 0 and an empty name.
    const std::string text = Format(Localization::Get("TOP3_BOX_DESC"), rarity(currentHeroes[0]),
                                    BaseName(currentHeroes[0]), rarity(currentHeroes[1]), BaseName(currentHeroes[1])) +
                             Format(" ({0})", Format(Localization::Get("GACHA_REMAIN_TIME"),
                                                     CTimerManager::GetVeryShortTimeString(RemainTime)));
    rewardLabel->SetText(Trim(text));
  } else {
    rewardLabel->SetText("");
  }
  // Raised last, once the line-ups, EventInfo and RemainTime are all set, because the handlers
  // read these statics straight away.
  if (!DidUpdateInfo().Empty()) DidUpdateInfo().Raise();
}

void GachaSpTessarBoxScript::OnShowHelpPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (helpPopup) helpPopup->ShowHelpPopup();
}

// --- The detail header ---

void GachaSpTessarBoxDetailScript::Bind(ClassBinder<GachaSpTessarBoxDetailScript>& b) {
  b.Method("Refresh", &GachaSpTessarBoxDetailScript::Refresh);
  b.Method("OnShowHelpPopup", &GachaSpTessarBoxDetailScript::OnShowHelpPopup);
}

GachaSpTessarBoxDetailScript* GachaSpTessarBoxDetailScript::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Gacha_SpTessarBoxDetail", &parent);
  o->SetActive(false);
  auto* t = o->AddComponent<GachaSpTessarBoxDetailScript>();
  Ref<GachaSpTessarBoxDetailScript> self(t);
  t->i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, gacha::GachaItemScript::kWidth, gacha::GachaItemScript::kHeight,
                                      "gacha_bg", Color::White(), 4);
  t->i_spriteTitle = layerui::MakeSprite("Title", o, {-150, 100, 0}, 300, 50, "gacha_title_sptessarbox", Color::White(), 8);
  for (int i = 0; i < GachaSpTessarBoxScript::kFigures; ++i)
    t->heroSkeletonAniList.push_back(layerui::MakeSprite(("Figure" + std::to_string(i)).c_str(), o,
                                                         {-250.0f + 130.0f * static_cast<float>(i), -10, 0}, 120, 120,
                                                         "hero_thumb", Color::White(), 7));
  for (int i = 0; i < GachaSpTessarBoxScript::kNext; ++i)
    t->nextHeroThumbs.push_back(layerui::MakeSprite(("Next" + std::to_string(i)).c_str(), o,
                                                    {60.0f + 90.0f * static_cast<float>(i), -10, 0}, 80, 80,
                                                    "hero_thumb", Color::White(), 7));
  t->descLabel = layerui::MakeLabel("Desc", o, {0, -105, 0}, 640, 40, 22, 8);
  layerui::MakeButton("Help", o, {290, 100, 0}, 56, 48, "?", [self] {
    if (GachaSpTessarBoxDetailScript* s = self.Get()) s->OnShowHelpPopup();
  }, nullptr, 9);
  return t;
}

void GachaSpTessarBoxDetailScript::SetInfo(int index, const std::string& itemName, GachaSpTessarBoxHelpPopup* popup) {
  Index = index;
  gameObject().SetName(itemName);
  helpPopup = popup;
  MakeTitle(i_spriteTitle, index);
  // Draws at once from whatever line-ups the statics already hold, without waiting for a new
  // answer.
  UpdateInfo();
}

void GachaSpTessarBoxDetailScript::UpdateInfo() {
  ++m_nUpdates;
  heroNames.clear();
  // The names are cached here because Update writes them into the label each time it runs, and
  // this saves it the hero lookups.
  for (int id : GachaSpTessarBoxScript::currentHeroes) heroNames.push_back(BaseName(id));
  DrawLineUps(heroSkeletonAniList, nextHeroThumbs, i_spriteBG, descLabel);
}

void GachaSpTessarBoxDetailScript::Update() {
  // With fewer than two names the label keeps its last text, since the format needs heroNames[0]
  // and heroNames[1].
  if (heroNames.size() < 2) return;
  descLabel->SetText(Trim(Format(Localization::Get("OP_BOX_GACHA_DETAIL_HERO_DESC_3"), gacha::GachaBoxGacha::RemainCount(),
                                 heroNames[0], heroNames[1],
                                 CTimerManager::GetVeryShortTimeString(GachaSpTessarBoxScript::RemainTime))));
}

void GachaSpTessarBoxDetailScript::Refresh() {
  // A hidden header neither registers a handler nor requests data.
  if (!gameObject().activeInHierarchy()) return;
  CallbackList& list = GachaSpTessarBoxScript::DidUpdateInfo();
  // Drops a handler still waiting from an earlier Refresh, so two calls before one answer lead to
  // a single redraw.
  if (m_handler) list.Remove(m_handler);
  Ref<GachaSpTessarBoxDetailScript> self(this);
  m_handler = list.Add([self] {
    GachaSpTessarBoxDetailScript* s = self.Get();
    if (!s) return;
    // The handler takes itself off the list before redrawing, so later answers do not redraw the
    // header until Refresh is called again.
    GachaSpTessarBoxScript::DidUpdateInfo().Remove(s->m_handler);
    s->m_handler = 0;
    s->UpdateInfo();
  });
  // The request comes after the handler is registered, so even an answer delivered during this
  // call would reach it.
  if (gacha::GachaPanel* panel = gacha::GachaPanel::Find()) panel->GetGachaEvent(true);
}

void GachaSpTessarBoxDetailScript::OnDestroy() {
  // A header destroyed while waiting takes its handler with it, so none stays behind in the static
  // list.
  if (m_handler) GachaSpTessarBoxScript::DidUpdateInfo().Remove(m_handler);
  m_handler = 0;
}

void GachaSpTessarBoxDetailScript::OnShowHelpPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (helpPopup) helpPopup->ShowHelpPopup();
}

// --- The help popup ---

void GachaSpTessarBoxHelpPopup::Bind(ClassBinder<GachaSpTessarBoxHelpPopup>& b) {
  b.Method("OnClickClose", &GachaSpTessarBoxHelpPopup::OnClickClose);
}

GachaSpTessarBoxHelpPopup* GachaSpTessarBoxHelpPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SpTessarBoxHelp", &parent);
  auto* p = o->AddComponent<GachaSpTessarBoxHelpPopup>();
  Ref<GachaSpTessarBoxHelpPopup> self(p);
  // The shade covers the 720 by 1280 area at depth 60, just under the body at 61, and is made
  // touchable.
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 720, 1280, "shade", Color(0, 0, 0, 0.6f), 60)->SetTouchable(true);
  layerui::MakeSprite("Body", o, {0, 0, 0}, 660, 760, "popup_bg", Color::FromBytes(0x26, 0x2e, 0x40), 61);
  const char* titles[] = {"SP_TESSAR_BOX_CURRENT", "SP_TESSAR_BOX_NEXT", "SP_TESSAR_BOX_LATER"};
  std::vector<GachaSpTessarBoxHeroScript*>* rows[] = {&p->curHeroCardUis, &p->nextHeroCardUis, &p->laterHeroCardUis};
  // Row centres fall at y 260, 50 and -160, with the caption 80 above and the cells 10 below. The
  // three cells sit at x -180, 0 and 180. The row order must match the lists in ShowHelpPopup.
  for (int r = 0; r < 3; ++r) {
    const float y = 260.0f - 210.0f * static_cast<float>(r);
    layerui::MakeLabel(titles[r], o, {0, y + 80, 0}, 600, 36, 26, 62)->SetText(Localization::Get(titles[r]));
    for (int i = 0; i < kCells; ++i)
      rows[r]->push_back(GachaSpTessarBoxHeroScript::Create(
          *o, "Cell" + std::to_string(r) + std::to_string(i), {-180.0f + 180.0f * static_cast<float>(i), y - 10, 0}));
  }
  layerui::MakeButton("Close", o, {0, -330, 0}, 220, 60, Localization::Get("BASIC_CLOSE"), [self] {
    if (GachaSpTessarBoxHelpPopup* s = self.Get()) s->OnClickClose();
  }, nullptr, 66);
  o->SetActive(false);
  return p;
}

void GachaSpTessarBoxHelpPopup::ShowHelpPopup() {
  // The popup is activated before the cells are filled, because SetHeroIcon skips stars under an
  // inactive parent and would leave their sprites unchanged.
  gameObject().SetActive(true);
  const std::vector<int>* lists[] = {&GachaSpTessarBoxScript::currentHeroes, &GachaSpTessarBoxScript::nextHeroes,
                                     &GachaSpTessarBoxScript::laterHeroes};
  std::vector<GachaSpTessarBoxHeroScript*>* rows[] = {&curHeroCardUis, &nextHeroCardUis, &laterHeroCardUis};
  for (int r = 0; r < 3; ++r)
    for (std::size_t i = 0; i < rows[r]->size(); ++i) {
      // A line-up shorter than its cells hides the rest.
      if (i < lists[r]->size()) (*rows[r])[i]->SetHeroIcon((*lists[r])[i], false);
      else (*rows[r])[i]->gameObject().SetActive(false);
    }
}

void GachaSpTessarBoxHelpPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // The popup is only hidden, so its cells are reused and filled again at the next opening.
  gameObject().SetActive(false);
}

}  // namespace tavrik
