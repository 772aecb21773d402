/*
 * Builds a horizontal row of full-width pages with dots and two arrows, and turns scroll and tap
 * events into callbacks for its owner. Make creates the whole tree and hooks the events; after
 * that the strip only reports a centred page or a tapped arrow and keeps no current page of its
 * own. Moving the scroll (CentreOn) and redrawing the dots and arrows (ShowPage) are separate
 * calls. Page numbers are 1-based in the interface and 0-based in the vectors.
 */
#include "modes/ladder/TeamStrip.h"

#include <string>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

void TeamStrip::Bind(ClassBinder<TeamStrip>& b) {
  b.Method("OnClickLeftArrow", &TeamStrip::OnClickLeftArrow);
  b.Method("OnClickRightArrow", &TeamStrip::OnClickRightArrow);
}

TeamStrip* TeamStrip::Make(GameObject& parent, int pages, float y, float height) {
  GameObject* root = GameObject::Create("Strip", &parent);
  auto* s = root->AddComponent<TeamStrip>();
  GameObject* view = GameObject::Create("scroll", root);
  view->transform().SetLocalPosition({0, y, 0});
  auto* clip = view->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 720, height);
  clip->SetDepth(3);
  s->m_scroll = view->AddComponent<ScrollView>();
  s->m_scroll->movement = Movement::Horizontal;
  s->m_scroll->restrictWithinPanel = false;
  s->m_scroll->countHiddenChildren = true;
  GameObject* centre = GameObject::Create("center", view);
  s->m_center = centre->AddComponent<CenterOnChild>();
  s->m_center->springStrength = 12.0f;
  for (int t = 0; t < pages; ++t) {
    GameObject* page = GameObject::Create(std::to_string(t + 1), centre);
    // Pages lie side by side from the centre to the right: page "3" (t = 2) sits at x = 1440.
    page->transform().SetLocalPosition({kPageWidth * static_cast<float>(t), 0, 0});
    s->m_pages.emplace_back(page);
  }
  // The callbacks capture a Ref and look it up when they run, so one that fires after the strip is
  // gone does nothing.
  Ref<TeamStrip> self(s);
  s->m_center->onCenter = [self](GameObject* page) {
    TeamStrip* strip = self.Get();
    if (!strip || !page || !strip->onPageCentred) return;
    // The centring component hands over an object, so its number is found by search; an object
    // that is no page is not reported.
    for (int n = 1; n <= strip->pageCount(); ++n)
      if (strip->page(n) == page) strip->onPageCentred(n);
  };
  s->m_center->onFinished = {Callback::Of([self] {
    if (TeamStrip* strip = self.Get(); strip && strip->onCentreEnded) strip->onCentreEnded();
  })};
  s->m_center->onDragStarted = {Callback::Of([self] {
    if (TeamStrip* strip = self.Get(); strip && strip->onDragStarted) strip->onDragStarted();
  })};
  s->m_left = &layerui::MakeButton(
                   "LeftArrow", root, {-330, y, 0}, 50, 90, "<",
                   [self] {
                     if (TeamStrip* strip = self.Get()) strip->OnClickLeftArrow();
                   },
                   nullptr, 25)
                   ->gameObject();
  s->m_right = &layerui::MakeButton(
                    "RightArrow", root, {330, y, 0}, 50, 90, ">",
                    [self] {
                      if (TeamStrip* strip = self.Get()) strip->OnClickRightArrow();
                    },
                    nullptr, 25)
                    ->gameObject();
  GameObject* dots = GameObject::Create("TeamIcons", root);
  // The row of dots hangs 14 below the window's lower edge: with y = 0 and height = 200 it sits at
  // -114.
  dots->transform().SetLocalPosition({0, y - height / 2 - 14, 0});
  s->m_dots = dots;
  // Dots stand 24 apart around the middle: three pages give -24, 0 and 24, two give -12 and 12.
  for (int t = 0; t < pages; ++t)
    s->m_dotSprites.push_back(
        layerui::MakeSprite("Dot", dots, {24.0f * (static_cast<float>(t) - static_cast<float>(pages - 1) / 2.0f), 0, 0},
                            16, 16, "00_indi_point_a", Color::White(), 12));
  return s;
}

GameObject* TeamStrip::page(int n) const {
  if (n < 1 || n > pageCount()) return nullptr;
  return m_pages[n - 1].Get();
}

void TeamStrip::CentreOn(int n, bool instant) {
  // A number outside 1 to pageCount() yields null here and leaves the scroll where it is.
  if (GameObject* p = page(n)) m_center->CenterOn(p, instant);
}

// On page 1 of 3 only the right arrow shows; a single page hides both arrows and the dots. The
// number is not clamped, so 0 lights no dot.
void TeamStrip::ShowPage(int n) {
  for (int t = 0; t < static_cast<int>(m_dotSprites.size()); ++t)
    m_dotSprites[t]->SetSpriteName(t + 1 == n ? "00_indi_point_b" : "00_indi_point_a");
  if (GameObject* d = m_dots.Get()) d->SetActive(pageCount() > 1);
  ShowLeftArrow(n > 1);
  ShowRightArrow(n < pageCount());
}

void TeamStrip::ShowLeftArrow(bool on) {
  if (GameObject* o = m_left.Get()) o->SetActive(on);
}
void TeamStrip::ShowRightArrow(bool on) {
  if (GameObject* o = m_right.Get()) o->SetActive(on);
}

std::vector<std::string> TeamStrip::dotSprites() const {
  std::vector<std::string> out;
  for (const Sprite* s : m_dotSprites) out.push_back(s->spriteName());
  return out;
}

bool TeamStrip::dotsShown() const {
  const GameObject* d = m_dots.Get();
  return d && d->activeSelf();
}

// The click sounds even when no handler is set; changing the page is left to the handler.
void TeamStrip::OnClickLeftArrow() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (onLeft) onLeft();
}

void TeamStrip::OnClickRightArrow() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (onRight) onRight();
}

}  // namespace modes
