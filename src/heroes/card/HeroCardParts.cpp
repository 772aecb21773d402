/*
 * Attaches the feature components to the hero card's object, wires the card's buttons to them and
 * fills its panel hooks with calls into them. The hooks go through HeroCardParts::Of, which builds
 * the parts on first use and returns the same ones afterwards. The parts reach the card through a
 * HeroCardHost adapter that HeroCardParts owns. Two lobby routes create a short-lived object that
 * opens the card, waits a second and then opens a side panel.
 */
#include "heroes/card/HeroCardParts.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "heroes/card/HeroCardLikes.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "heroes/pieces/HeroCardGetInfo.h"
#include "heroes/potential/HeroPotentialDetail.h"
#include "heroes/potential/HeroSkinDetail.h"
#include "heroes/temple/TemplePanel.h"
#include "lobby/LobbyHooks.h"

using engine::GameObject;

namespace heroes {
namespace {

// Forwards the host interface to one HeroDetailUI. It keeps a reference, so it must not outlive
// the card; its owner is a component on the card's own object. CloseSkin differs from the rest in
// going to the option slots and not to the card.
class HeroDetailHost final : public HeroCardHost {
 public:
  explicit HeroDetailHost(HeroDetailUI& card) : card_(card) {}
  const HeroInfo& CardHero() const override { return card_.HeroData(); }
  GameObject* CardObject() override { return &card_.gameObject(); }
  GameObject* Receiver() override { return card_.receiver(); }
  void SetHero(const HeroInfo& preview) override { card_.SetHero(preview); }
  void Refresh() override { card_.Refresh(); }
  void CloseSkin() override { HeroCardParts::Of(card_).slots->CloseSkin(); }
  void SetRewardStatus() override { card_.SetRewardStatus(); }

 private:
  HeroDetailUI& card_;
};

// Gives null when the object is null or has no such child, so a result can be passed on without a
// check in between.
GameObject* Child(GameObject* o, const char* name) {
  engine::Transform* t = o ? o->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

// A null object is skipped, so a card without that button can still be wired. A Button already on
// the object is reused and not doubled.
void OnClick(GameObject* o, std::function<void()> fn) {
  if (!o) return;
  auto* b = o->GetComponent<engine::ui::Button>();
  if (!b) b = o->AddComponent<engine::ui::Button>();
  b->AddOnClick(std::move(fn));
}

// Opens the card on the account's hero (671 when owned, else the first) and then one side
// panel, for the `card:skin` and `card:potential` routes.
class CardPanelRoute : public engine::Component {
  ENGINE_COMPONENT(CardPanelRoute, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CardPanelRoute>&) {}
  bool skin = true;

 protected:
  void Update() override {
    // Unscaled time keeps the wait independent of the game's time scale.
    waited_ += engine::Time::unscaledDeltaTime();
    if (!opened_) {
      const auto& heroes = CUserData::Instance().userInfoData.heroList;
      const MyHeroInfo* mine = nullptr;
      // The loop has no break, so among several heroes with nHeroId 671 the last in list order is
      // taken.
      for (const auto& [id, h] : heroes)
        if (h.nHeroId == 671) mine = &h;
      if (!mine && heroes.size() > 0) mine = &heroes.begin()->second;
      if (!mine) {
        engine::log::Warning("heroes", "card route: the account has no hero");
        GameObject::Destroy(&gameObject());
        // The return keeps the code below from using a null hero.
        return;
      }
      HeroDetailUI::Instance().ShowMode(CGameManager::Instance().GenerateHeroInfoData(*mine), nullptr, true);
      opened_ = true;
      openedAt_ = waited_;
      return;
    }
    // A full second passes between card and panel: opened at 0.3, the panel follows on the first
    // update at 1.3 or later.
    if (waited_ - openedAt_ < 1.0f) return;
    HeroCardParts& parts = HeroCardParts::Of(HeroDetailUI::Instance());
    if (skin) parts.slots->OnClickSkin();
    else parts.slots->OnClickPotential();
    engine::log::Trace("heroes", "the hero card shows hero " + std::to_string(HeroDetailUI::Instance().HeroData().nId) +
                                     (skin ? " with its skin panel" : " with its potential panel"));
    GameObject::Destroy(&gameObject());
  }

 private:
  float waited_ = 0.0f, openedAt_ = 0.0f;
  bool opened_ = false;
};

}  // namespace

HeroCardParts& HeroCardParts::Of(HeroDetailUI& card) {
  GameObject& obj = card.gameObject();
  // Finding the component means the parts were built before, so the rest of this function runs
  // once per card object.
  if (auto* p = obj.GetComponent<HeroCardParts>()) return *p;
  auto* p = obj.AddComponent<HeroCardParts>();
  // The host is made before the parts because slots, likes and getInfo are each handed a plain
  // pointer to it.
  p->host = std::make_unique<HeroDetailHost>(card);
  GameObject* body = card.body();
  // The option slots in the first page's option deck (shown and hidden with it), the owned-card
  // list beside the card.
  GameObject* deck = card.optionDeck();
  // Without an option deck the row goes on page 1 at y -230; inside the deck it sits at the deck's
  // origin.
  GameObject* slotRow = GameObject::Create("OptionSlots", deck ? deck : card.page(1));
  slotRow->transform().SetLocalPosition({0, deck ? 0.0f : -230.0f, 0});
  p->slots = obj.AddComponent<HeroOptionSlots>();
  // slots is assigned before Build, so a call that comes back through the host during the build
  // already finds it.
  p->slots->Build(p->host.get(), *slotRow, *body);
  GameObject* like = Child(body, "Like");
  GameObject* skinButton = Child(body, "Skin");
  GameObject* forumButton = Child(body, "Forum");
  HeroCardBodies b;
  b.body1 = card.page(1);
  b.body2 = card.page(2);
  b.body3 = card.page(3);
  b.body4 = card.page(4);
  b.body5 = card.page(5);
  b.like = like;
  b.skinIcon = skinButton ? skinButton->GetComponent<engine::ui::Sprite>() : nullptr;
  b.forumIcon = forumButton ? forumButton->GetComponent<engine::ui::Sprite>() : nullptr;
  p->slots->SetBodies(b);
  // A page that already holds its panel keeps it, and a second one is not added. The same goes for
  // the skin panel on page 4.
  if (b.body5 && !b.body5->GetComponentInChildren<HeroPotentialDetail>(true))
    GameObject::Create("PotentialDetail", b.body5)->AddComponent<HeroPotentialDetail>();
  if (b.body4 && !b.body4->GetComponentInChildren<HeroSkinDetail>(true))
    GameObject::Create("SkinDetail", b.body4)->AddComponent<HeroSkinDetail>();
  // The like button and the rating text.
  GameObject* gpaRow = Child(body, "TopInfoGPA");
  engine::ui::Label* gpa = gpaRow ? gpaRow->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
  // A label is made just when the row exists without one. With no row gpa stays null, which
  // HeroCardLikes accepts.
  if (!gpa && gpaRow) gpa = layerui::MakeLabel("GPA", gpaRow, {0, 0, 0}, 100, 30, 22, 8);
  p->likes = obj.AddComponent<HeroCardLikes>();
  p->likes->SetCard(p->host.get(), like ? like->GetComponent<engine::ui::Sprite>() : nullptr, gpa);
  // The click handlers capture copies of these pointers, since the local p is gone by the time of
  // a click.
  HeroCardLikes* likes = p->likes;
  HeroOptionSlots* slots = p->slots;
  OnClick(like, [likes] { likes->OnClickLike(); });
  OnClick(skinButton, [slots] { slots->OnClickSkin(); });
  // The where-to-get lines of the collection page.
  p->getInfo = obj.AddComponent<HeroCardGetInfo>();
  p->getInfo->SetCard(p->host.get());
  HeroCardGetInfo* getInfo = p->getInfo;
  for (int i = 0; i < HeroDetailUI::kGetInfoLines; ++i)
    OnClick(card.getInfoLine(i), [getInfo, i] { getInfo->OnClickGetInfo(std::to_string(i + 1)); });
  return *p;
}

void InstallHeroCardParts() {
  HeroDetailUI::SidePanels& panels = HeroDetailUI::Panels();
  panels.showPotential = [](HeroDetailUI& c) { HeroCardParts::Of(c).slots->OnClickPotential(); };
  panels.hideOptionList = [](HeroDetailUI& c) { HeroCardParts::Of(c).slots->HideOptionList(); };
  panels.setOptionCardInfo = [](HeroDetailUI& c) {
    HeroOptionSlots& s = *HeroCardParts::Of(c).slots;
    // The enable flag goes in first, so SetOptionCardInfo runs with the card's current setting
    // already passed on.
    s.SetEnableChangeOptionCard(c.isEnableChangeOptionCard());
    s.SetOptionCardInfo();
  };
  panels.showOptionCardList = [](HeroDetailUI& c) { HeroCardParts::Of(c).slots->ShowOptionCardList(); };
  panels.refreshGPA = [](HeroDetailUI& c) { HeroCardParts::Of(c).likes->RefreshGPA(); };
  TempleCardHooks::Current().showEvolutionResult = [](const HeroInfo& hero) {
    HeroDetailUI::Instance().ShowEvolutionResult(hero);
  };
  LobbyRoutes::Register("card:skin",
                        [](GameObject&) { GameObject::Create("CardSkinRoute")->AddComponent<CardPanelRoute>(); });
  LobbyRoutes::Register("card:potential", [](GameObject&) {
    // skin starts as true, so this is the route that has to change it. Update reads it a second
    // after opening the card, well after this assignment.
    GameObject::Create("CardPotentialRoute")->AddComponent<CardPanelRoute>()->skin = false;
  });
}

}  // namespace heroes
