#include "gameui/thumbs/MazeItemThumbScript.h"

#include <charconv>
#include <string_view>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace gameui {
namespace {

std::optional<int> Whole(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// The rule table: the code's first part's start, the icon, and whether the count is the rest
// of the first part (coins, gems) or the second part.
struct Rule {
  std::string_view prefix;
  const char* icon;
  bool countInFirst;
};
constexpr Rule kRules[] = {
    {"C", "00_coin_icon", true},     {"G", "00_gem_icon", true},           {"P", "", false},
    {"JGACHA", "item_piece", false}, {"RGACHA", "item_piece_rare", false}, {"EGACHA", "item_piece_event", false},
};

}  // namespace

std::optional<MazeItemThumbScript::Look> MazeItemThumbScript::Read(const std::string& code) {
  const std::size_t bar = code.find('_');
  const std::string_view first = std::string_view(code).substr(0, bar);
  const std::string_view second = bar == std::string::npos ? std::string_view()
                                                           : std::string_view(code).substr(bar + 1);
  for (const Rule& r : kRules) {
    // "G" would take "GACHA" codes' first letters only when they start with it; the piece
    // codes start with J, R and E, so the order of the table keeps them apart.
    if (first.substr(0, r.prefix.size()) != r.prefix) continue;
    if (r.prefix == "P") {
      const auto id = Whole(first.substr(1));
      const auto count = Whole(second);
      if (!id || !count) return std::nullopt;
      return Look{engine::ui::Format("item_thumbnail_{0:D2}", *id), *id, *count};
    }
    const auto count = Whole(r.countInFirst ? first.substr(1) : second);
    if (!count) return std::nullopt;
    return Look{r.icon, 0, *count};
  }
  return std::nullopt;
}

MazeItemThumbScript* MazeItemThumbScript::Make(engine::GameObject& parent, const std::string& name, engine::Vec3 pos,
                                               int size) {
  engine::GameObject* o = engine::GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(pos);
  auto* c = o->AddComponent<MazeItemThumbScript>();
  c->i_spriteIcon = layerui::MakeSprite("Icon", o, {0, 8, 0}, size - 16, size - 16, "00_coin_icon",
                                        engine::Color::FromBytes(0xe0, 0xc0, 0x50), 66);
  c->i_labelData = layerui::MakeLabel("Count", o, {0, -size / 2.0f + 12, 0}, size, 26, 20, 68);
  return c;
}

bool MazeItemThumbScript::SetInfo(const std::string& strInfo) {
  const auto look = Read(strInfo);
  if (!look) {
    engine::log::Info("maze", "a reward cell does not show the code \"" + strInfo + "\"");
    return false;
  }
  // An item draws its thumbnail from the atlas that holds it, as every item cell does.
  if (look->itemId != 0) CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, look->itemId);
  else i_spriteIcon->SetSpriteName(look->icon);
  i_labelData->SetText(engine::ui::Format("x {0}", look->count));
  return true;
}

}  // namespace gameui
