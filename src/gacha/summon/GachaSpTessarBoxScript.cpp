/*
 * Turns a gacha-event answer into the special token box's tile. Create builds the hidden widgets,
 * SetInfo gives the tile its index, receiver and popup, and ShowInfo then reads the answer into
 * static lists, draws them and raises DidUpdateInfo. Because the lists, the event and the
 * remaining time are static, they belong to the last answer shown by whichever tile, and other
 * views read them from there. SetInfo has to run before ShowInfo, which finds the box's event by
 * Index.
 */
#include "gacha/summon/GachaSpTessarBoxScript.h"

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
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"
#include "gameui/figures/HeroFigure.h"
#include "net/commands/GachaCommands.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

// Maps a hero's property to the index passed to GetGachaTintColor; a property without its own case
// gets 237.
int TintIndex(Properties p) {
  switch (p) {
    case Properties::W: return 238;
    case Properties::T: return 239;
    case Properties::K: return 243;
    case Properties::L: return 242;
    default: return 237;
  }
}

}  // namespace

namespace sptessar {

// Strips spaces only, at both ends; tabs and line breaks stay, and a string of spaces becomes
// empty.
std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// Figures and next-line-up cells from the static lists; a line-up shorter than its widgets
// hides the rest. The tint follows the current line-up's first hero.
void DrawLineUps(const std::vector<Sprite*>& figures, const std::vector<Sprite*>& next, Sprite* bg) {
  // The widgets set the limit: with two figures, a line-up of three heroes shows its first two. A
  // hero id without a row hides its figure just as a missing entry does.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const HeroBaseInfo* row = i < GachaSpTessarBoxScript::currentHeroes.size()
                                  ? herofigure::FindHero(GachaSpTessarBoxScript::currentHeroes[i])
                                  : nullptr;
    figures[i]->gameObject().SetActive(row != nullptr);
    if (row) CThumbnailManager::Instance().SetHeroThumb(figures[i], row->nDesignId, 1);
  }
  // With an empty line-up or an unknown first hero, the background keeps the colour it had.
  if (!GachaSpTessarBoxScript::currentHeroes.empty())
    if (const HeroBaseInfo* first = herofigure::FindHero(GachaSpTessarBoxScript::currentHeroes[0])) {
      const Color c = CUtils::GetGachaTintColor(TintIndex(first->nProperty));
      // The labels draw in one colour: only the background takes the tint.
      if (bg) bg->SetColor(c);
    }
  for (std::size_t i = 0; i < next.size(); ++i) {
    const HeroBaseInfo* row = i < GachaSpTessarBoxScript::nextHeroes.size()
                                  ? herofigure::FindHero(GachaSpTessarBoxScript::nextHeroes[i])
                                  : nullptr;
    next[i]->gameObject().SetActive(row != nullptr);
    if (row) CThumbnailManager::Instance().SetHeroThumb(next[i], row->nDesignId, 1);
  }
}

// Goes through the row's base hero id, so heroes that share a base get the same name.
std::string BaseName(int heroId) {
  const HeroBaseInfo* row = herofigure::FindHero(heroId);
  return row ? CUtils::GetBasicHeroName(row->nBaseHeroId) : std::string();
}

void SetTitle(Sprite* sprite, Label* caption, int index) {
  // The same atlas that SpTessarTitleSprite searches; the name it returns is chosen for this one.
  sprite->SetAtlas("GachaUI");
  gacha::GachaItemScript::SetTitleSprite(sprite, caption, SpTessarTitleSprite(index));
}

}  // namespace sptessar

// --- The callback list ---

int CallbackList::Add(std::function<void()> fn) {
  // Ids start at 1 and are not reused on removal, so a holder can keep 0 for "no handler".
  const int id = next_++;
  auto copy = handlers_;
  copy.emplace_back(id, std::move(fn));
  handlers_.swap(copy);
  return id;
}

void CallbackList::Remove(int id) {
  auto copy = handlers_;
  std::erase_if(copy, [id](const auto& h) { return h.first == id; });
  handlers_.swap(copy);
}

void CallbackList::Raise() {
  // Handlers may call Add or Remove while this loop runs; those change handlers_, not the copy
  // being walked. A handler removed by an earlier one is therefore still called in this round.
  const auto copy = handlers_;
  for (const auto& h : copy) h.second();
}

std::string SpTessarTitleSprite(int index) {
  const std::string name = Format("gacha_title_{0}", index);
  return Atlas::HasSprite("GachaUI", name) ? name : "gacha_title_sptessarbox";
}

// --- The tile ---

CallbackList& GachaSpTessarBoxScript::DidUpdateInfo() {
  // Built on first use and shared by all tiles.
  static CallbackList list;
  return list;
}

void GachaSpTessarBoxScript::Bind(ClassBinder<GachaSpTessarBoxScript>& b) {
  b.Method("OnShowHelpPopup", &GachaSpTessarBoxScript::OnShowHelpPopup);
}

GachaSpTessarBoxScript* GachaSpTessarBoxScript::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Gacha_SpTessarBox", &parent);
  // Starts hidden; nothing in this class activates the tile.
  o->SetActive(false);
  auto* t = o->AddComponent<GachaSpTessarBoxScript>();
  Ref<GachaSpTessarBoxScript> self(t);
  Button* bg = layerui::MakeButton(
      "BG", o, {0, 0, 0}, gacha::GachaItemScript::kWidth, gacha::GachaItemScript::kHeight, "",
      [self] {
        GachaSpTessarBoxScript* s = self.Get();
        // Both the tile and its receiver are held by Ref, so a click after either is gone, or
        // before SetInfo has given a receiver, sends nothing.
        if (GameObject* r = s ? s->m_receiver.Get() : nullptr)
          r->SendMessage("OnClickMainButton", Value(&s->gameObject()));
      },
      nullptr, 4);
  // The tinted background is the button's own sprite.
  t->i_spriteBG = bg->gameObject().GetComponent<Sprite>();
  t->i_spriteTitle = layerui::MakeSprite("Title", o, {-150, 100, 0}, 300, 50, "gacha_title_sptessarbox", Color::White(),
                                         8);
  t->i_labelTitle = layerui::MakeLabel("Caption", &t->i_spriteTitle->gameObject(), {0, 0, 0}, 284, 40, 30, 9);
  for (int i = 0; i < kFigures; ++i)
    t->heroSkeletonAniList.push_back(layerui::MakeSprite(("Figure" + std::to_string(i)).c_str(), o,
                                                         {-250.0f + 130.0f * static_cast<float>(i), -10, 0}, 120, 120,
                                                         "hero_thumb", Color::White(), 7));
  for (int i = 0; i < kNext; ++i)
    t->nextHeroThumbs.push_back(layerui::MakeSprite(("Next" + std::to_string(i)).c_str(), o,
                                                    {60.0f + 90.0f * static_cast<float>(i), -10, 0}, 80, 80,
                                                    "hero_thumb", Color::White(), 7));
  t->rewardLabel = layerui::MakeLabel("Reward", o, {0, -105, 0}, 640, 40, 22, 8);
  layerui::MakeButton(
      "Help", o, {290, 100, 0}, 56, 48, "?",
      [self] {
        if (GachaSpTessarBoxScript* s = self.Get()) s->OnShowHelpPopup();
      },
      nullptr, 9);
  return t;
}

void GachaSpTessarBoxScript::SetInfo(int index, const std::string& name, GameObject* receiver,
                                     GachaSpTessarBoxHelpPopup* popup) {
  gameObject().SetName(name);
  Index = index;
  helpPopup = popup;
  sptessar::SetTitle(i_spriteTitle, i_labelTitle, index);
  m_receiver = receiver;
}

void GachaSpTessarBoxScript::ShowInfo(const std::string& answer) {
  // Emptied before parsing, so an unreadable answer, or one without an "H" block, leaves no
  // line-up of the previous answer on show.
  currentHeroes.clear();
  nextHeroes.clear();
  laterHeroes.clear();
  const auto a = net::gacha::ReadEvent(answer);
  if (!a) engine::log::Warning("gacha", "the special box's answer is unreadable: " + a.error());
  if (a)
    for (const auto& b : a->standing) {
      if (b.stype != "H") continue;
      std::vector<int>* lists[] = {&currentHeroes, &nextHeroes, &laterHeroes};
      // The block's entries are the current, next and later line-ups in that order. With two
      // entries the later list stays empty. Only the first "H" block is read.
      for (std::size_t i = 0; i < 3 && i < b.sval.size(); ++i) *lists[i] = b.sval[i];
      break;
    }
  sptessar::DrawLineUps(heroSkeletonAniList, nextHeroThumbs, i_spriteBG);
  // Reset first, so that without a matching event the record is blank and the time 0. The member
  // hides the type's name inside the class, hence the leading colons.
  EventInfo = ::EventInfo{};
  RemainTime = 0;
  // The first active event whose strValue2 parses to this tile's Index wins.
  for (const ::EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (CUtils::IsEventActiveByEventInfo(e) && CUtils::ParseInt(e.strValue2) == Index) {
      EventInfo = e;
      RemainTime = CUtils::GetEventActiveByEventInfo(e);
      break;
    }
  // The description names two heroes, each by rarity and base name, so a shorter line-up gets an
  // empty label.
  if (currentHeroes.size() >= 2) {
    auto rarity = [](int id) {
      const HeroBaseInfo* r = herofigure::FindHero(id);
      return r ? r->nRarity : 0;
    };
    const std::string text = Format(Localization::Get("TOP3_BOX_DESC"), rarity(currentHeroes[0]),
                                    sptessar::BaseName(currentHeroes[0]), rarity(currentHeroes[1]),
                                    sptessar::BaseName(currentHeroes[1])) +
                             Format(" ({0})", Format(Localization::Get("GACHA_REMAIN_TIME"),
                                                     CTimerManager::GetVeryShortTimeString(RemainTime)));
    // If the description text comes out empty, trimming removes the space that leads the bracketed
    // time.
    rewardLabel->SetText(sptessar::Trim(text));
  } else {
    rewardLabel->SetText("");
  }
  // Comes last, so handlers find the new line-ups, event and time in place. It also runs after an
  // unreadable answer, with the lists empty.
  if (!DidUpdateInfo().Empty()) DidUpdateInfo().Raise();
}

void GachaSpTessarBoxScript::OnShowHelpPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (helpPopup) helpPopup->ShowHelpPopup();
}

}  // namespace tavrik
