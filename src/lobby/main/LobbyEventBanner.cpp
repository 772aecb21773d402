/*
 * Chooses which scheduled events appear as banners and runs the cell that shows one of them.
 * SelectEventBanners turns the event list into an ordered list of picture ids and texts, and its
 * purchaseTaken input is the kind of answer PurchaseEventTaken gives. A cell comes from Make, then
 * SetBanner gives it a picture, a text and the main screen. Touches reach the cell's BannerTouch,
 * which passes taps and presses to LobbyEventBanner and drags to the enclosing ScrollView.
 */
#include "lobby/main/LobbyEventBanner.h"

#include <vector>

#include "core/assets/CAssetBundleManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Format.h"
#include "engine/ui/ScrollView.h"
#include "lobby/main/MainPanel.h"

using namespace engine;
using namespace engine::ui;

namespace lobby {

// The number is padded to three digits: id 7 gives "event_banner_007".
std::string BannerPicture(int id) { return Format("event_banner_{0:D3}", id); }

bool PurchaseEventTaken(const std::vector<EventInfo>& events, int purchaseEventNo,
                        const std::function<bool(const EventInfo&)>& isActive) {
  // The first active purchase event decides alone; later ones are not looked at, even if their
  // number would match.
  for (const EventInfo& e : events)
    if (e.nEventType == GameEventType::PURCHASE_BONUS && isActive(e)) return e.nId == purchaseEventNo;
  return true;  // no active purchase event: nothing to offer
}

std::vector<EventBanner> SelectEventBanners(const std::vector<EventInfo>& events, const BannerContext& context,
                                            const std::function<bool(const EventInfo&)>& isActive) {
  // The array index is the display order, so walking the groups from 0 to 2 puts group "3" in
  // front.
  std::vector<EventBanner> groups[3];  // "3", "2", the rest
  const auto put = [&groups](EventBanner banner, const std::string& group) {
    groups[group == "3" ? 0 : group == "2" ? 1 : 2].push_back(std::move(banner));
  };
  for (const EventInfo& e : events) {
    if (e.nEventType != GameEventType::EVENT_BANNER || !isActive(e)) continue;
    EventBanner banner{CUtils::ParseInt(e.strValue2), e.strValue1};
    std::vector<std::string> parts;
    // Splits at each bar and keeps empty parts, so there is at least one part even for an empty
    // text. "DAILY|3|10|20" gives four parts: group "3", shown from level 10 to level 20, both
    // included.
    for (std::size_t start = 0;;) {
      const std::size_t bar = banner.strValue.find('|', start);
      parts.push_back(banner.strValue.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    switch (parts.size()) {
      // Without a group part the banner lands in the last group.
      case 1: put(banner, ""); break;
      case 2: put(banner, parts[1]); break;
      case 3:
        if (context.level >= CUtils::ParseInt(parts[2])) put(banner, parts[1]);
        break;
      case 4:
        if (context.level >= CUtils::ParseInt(parts[2]) && context.level <= CUtils::ParseInt(parts[3]))
          put(banner, parts[1]);
        break;
      default: break;  // more than four parts: not shown
    }
  }
  std::vector<EventBanner> shown;
  for (auto& group : groups) {
    // Shuffling inside each group varies the order among equals without letting a lower group
    // overtake a higher one.
    CUtils::ShuffleArray(group);
    for (EventBanner& b : group) {
      // A banner whose picture cannot load is dropped here, so it leaves no blank cell in the
      // strip.
      if (context.pictureLoads && !context.pictureLoads(b.nId)) continue;
      const auto startsWith = [&b](const char* prefix) { return b.strValue.rfind(prefix, 0) == 0; };
      // Card banners stay hidden while the card has time left: a monthly card with 4 days hides
      // "DAILY", with 3 days or no card it shows. For "WEEKLY" the limit is 1 day.
      if (startsWith("DAILY") && context.monthlyCardDaysLeft > 3) continue;
      if (startsWith("WEEKLY") && context.weeklyCardDaysLeft > 1) continue;
      if (startsWith("PURCHASE") && context.purchaseTaken) continue;
      // The move empties b, so it has to come after the tests that read its text.
      shown.push_back(std::move(b));
    }
  }
  return shown;
}

}  // namespace lobby

namespace {

// The cell's touches: a tap, press and release go to the main screen; a drag moves the strip
// when the strip may be dragged.
class BannerTouch : public Component, public TouchReceiver {
  ENGINE_COMPONENT(BannerTouch, Component)
 public:
  static void Bind(ClassBinder<BannerTouch>&) {}
  bool drag = true;
  void OnTouchPress(bool pressed) override {
    if (auto* cell = gameObject().GetComponent<LobbyEventBanner>()) cell->OnPress(pressed);
  }
  void OnTouchClick() override {
    if (auto* cell = gameObject().GetComponent<LobbyEventBanner>()) cell->OnClick();
  }
  // Returns false when dragging is off or no strip is found, so the drag counts as not handled
  // here.
  bool OnTouchDrag(Vec2 delta) override { return drag && View() && View()->OnTouchDrag(delta); }
  void OnTouchDragEnd() override {
    if (drag && View()) View()->OnTouchDragEnd();
  }

 private:
  ScrollView* View() const {
    // The search starts at the cell's parent and runs again for each drag call, so no pointer to
    // the strip is kept.
    for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
      if (auto* v = t->gameObject().GetComponent<ScrollView>()) return v;
    return nullptr;
  }
};

}  // namespace

void LobbyEventBanner::Bind(ClassBinder<LobbyEventBanner>& b) { b.Method("OnClick", &LobbyEventBanner::OnClick); }

LobbyEventBanner* LobbyEventBanner::Make(GameObject& container, const std::string& name) {
  GameObject* cell = GameObject::Create(name, &container);
  cell->transform().SetLocalScale({1, 1, 1});
  auto* self = cell->AddComponent<LobbyEventBanner>();
  self->i_textureBanner = cell->AddComponent<Texture>();
  self->i_textureBanner->SetSize(360, 110);
  self->i_textureBanner->SetDepth(30);
  // The picture takes the finger: its touches go to the cell's BannerTouch.
  self->i_textureBanner->SetTouchable(true);
  cell->AddComponent<BannerTouch>();
  return self;
}

// Can be called again to reuse the cell for another banner. It needs the texture that Make
// creates, and mainPanel may be null, in which case taps and presses do nothing.
void LobbyEventBanner::SetBanner(int id, const std::string& value, MainPanel* mainPanel, bool isDrag) {
  i_objMainObject = mainPanel;
  m_nId = id;
  m_strValue = value;
  i_textureBanner->SetEnabled(true);
  // The banner shows its decoded picture; the name alone would draw a plain coloured shape.
  const std::string picture = lobby::BannerPicture(id);
  i_textureBanner->SetTextureName(picture);
  const auto asset = CAssetBundleManager::Instance().Load(picture, assets::AssetKind::Image, ASSETPATH::TEXTURE);
  // A failed load sets a null picture, which also clears the one left from an earlier banner.
  i_textureBanner->SetPicture(asset ? render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(),
                                                                                         asset->bytes.end()))
                                    : nullptr);
  if (!i_textureBanner->picture()) log::Info("main", "banner picture '" + picture + "' does not load");
  // A lone banner cannot be dragged.
  if (auto* touch = gameObject().GetComponent<BannerTouch>()) touch->drag = isDrag;
}

void LobbyEventBanner::OnClick() {
  if (i_objMainObject) i_objMainObject->OnClickBanner(this);
}

void LobbyEventBanner::OnPress(bool pressed) {
  if (!i_objMainObject) return;
  if (pressed) i_objMainObject->OnPressBanner();
  else i_objMainObject->OnReleaseBanner();
}
