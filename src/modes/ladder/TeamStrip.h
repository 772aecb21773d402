// The pager of a ladder's team screen: one page per team, named "1", "2", "3", in a horizontal
// scroll view whose centring component settles a page in the window; the page dots
// ("00_indi_point_b" on the current team) and the left and right arrows. The owner hears a
// page centred, a centring ended and a drag begun (its slots then walk).
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class CenterOnChild;
class ScrollView;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace modes {

class TeamStrip : public engine::Component {
  ENGINE_COMPONENT(TeamStrip, engine::Component)
 public:
  static constexpr float kPageWidth = 720.0f;
  static void Bind(engine::ClassBinder<TeamStrip>& b);

  // Builds the strip of `pages` pages under parent, its pager centred at y.
  static TeamStrip* Make(engine::GameObject& parent, int pages, float y, float height);

  std::function<void(int page)> onPageCentred;  // a page (1-based) is being centred
  std::function<void()> onCentreEnded;          // a centring has arrived
  std::function<void()> onDragStarted;          // the player began dragging the pages
  std::function<void()> onLeft, onRight;        // the arrows' taps (after the click sound)

  // Centres page n (1-based); instant puts it there at once.
  void CentreOn(int page, bool instant = false);
  // The dots and arrows for the current page.
  void ShowPage(int page);
  void ShowLeftArrow(bool on);
  void ShowRightArrow(bool on);

  int pageCount() const { return static_cast<int>(m_pages.size()); }
  engine::GameObject* page(int n) const;  // 1-based, null outside
  engine::ui::CenterOnChild* center() const { return m_center; }
  engine::ui::ScrollView* scroll() const { return m_scroll; }
  engine::GameObject* leftArrow() const { return m_left.Get(); }
  engine::GameObject* rightArrow() const { return m_right.Get(); }
  std::vector<std::string> dotSprites() const;
  bool dotsShown() const;

 private:
  void OnClickLeftArrow();
  void OnClickRightArrow();

  std::vector<engine::Ref<engine::GameObject>> m_pages;
  engine::ui::CenterOnChild* m_center = nullptr;
  engine::ui::ScrollView* m_scroll = nullptr;
  engine::Ref<engine::GameObject> m_dots;
  std::vector<engine::ui::Sprite*> m_dotSprites;
  engine::Ref<engine::GameObject> m_left, m_right;
};

}  // namespace modes
