/*
 * Draws a reward code by testing its leading tag against a chain of prefixes, then filling the
 * icon and texts from the numbered parts of the code. The order of the chain matters, because some
 * tags begin with the letter of another. Targets may be null and are then skipped, so rows with
 * different widgets can share the drawing. The row style decides whether a name is written,
 * whether a count of one is shown and which sprite a hero piece uses.
 */
#include "gameui/popups/RewardCodeIcons.h"

#include "core/assets/CThumbnailManager.h"
#include "core/base/CommonExtension.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;

namespace rewardicons {

namespace {
constexpr int kIconWidth = 56;

// A search that may only match at position 0, so it tests the start of the text without scanning
// the rest.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
// A code with too few parts gives empty text instead of reading past the end.
std::string Part(const std::vector<std::string>& parts, std::size_t i) { return i < parts.size() ? parts[i] : ""; }

void Fitted(Sprite* icon, const std::string& name) {
  if (!icon) return;
  CThumbnailManager::Instance().SetEtcThumb(icon, name);
  CUtils::ResizeSprite(*icon, kIconWidth, false);
}
void SetText(Label* label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

std::vector<std::string> Parts(const std::string& code) {
  // "GACHA_5_1" becomes "ACHA", "5", "1" and "J101_5" becomes "101", "5". For "C_100" the part
  // before the separator is empty and has to be kept, as the amount is read from index 1.
  return tavrik::CommonExtension::Split(code.empty() ? std::string_view() : std::string_view(code).substr(1), '_');
}

std::vector<std::string> Codes(const std::string& rewardText) {
  return tavrik::CommonExtension::Split(rewardText, '|');
}

void Draw(const std::string& code, RowStyle style, const Targets& t) {
  const bool names = style == RowStyle::WITH_NAMES;
  const std::vector<std::string> p = Parts(code);
  if (t.icon) {
    // Undoes the raised position an EXP code gives the icon, so a row can be redrawn with another
    // code.
    const Vec3 lp = t.icon->transform().localPosition();
    t.icon->transform().SetLocalPosition({lp.x, 0, lp.z});
  }
  // Several kinds below write no name; without this a reused row would keep the one of its
  // previous code.
  if (names) {
    SetText(t.count, "");
    SetText(t.name, "");
  }
  // A pack or draw count of one is left out in the compact style.
  auto packCount = [&] {
    // For "OP_2_1" part 2 is "1": the compact style shows no count, the style with names shows
    // "x1".
    const std::string n = Part(p, 2);
    return !names && n == "1" ? std::string() : Format("x{0}", n);
  };
  if (StartsWith(code, "C")) {
    Fitted(t.icon, "coin");
    // Tested before the plain "G" further down, which would otherwise take a draw code for gems.
    SetText(t.count, Format("x{0}", Part(p, 1)));
  } else if (StartsWith(code, "GACHA")) {
    const std::string grade = Part(p, 1);
    Fitted(t.icon, grade == "5" ? "item_thumbnail_96" : grade == "4" ? "item_thumbnail_99" : "00_hero_icon");
    SetText(t.count, packCount());
    if (names) SetText(t.name, Localization::Get(Format("REWARD_GACHA_NAME_{0}", grade)));
  } else if (StartsWith(code, "OP")) {
    const std::string kind = Part(p, 1);
    std::string icon = "item_cardpack";
    if (kind == "1") icon = "item_cardpack_p";
    else if (kind == "2") icon = "item_cardpack46";
    else if (kind == "15") icon = "item_cardpack15";
    else if (!names && kind == "102") icon = "item_cardpack_p";
    else if (!names && kind == "103") icon = "item_cardpack_p56";
    // An unknown kind keeps the general card pack picture; kinds 102 and 103 have pictures of
    // their own only in the compact style.
    Fitted(t.icon, icon);
    SetText(t.count, packCount());
    if (names) SetText(t.name, Localization::Get(Format("REWARD_OPTION_NAME_{0}", kind)));
  } else if (StartsWith(code, "G")) {
    Fitted(t.icon, "gem");
    SetText(t.count, Format("x{0}", Part(p, 1)));
  } else if (StartsWith(code, "F")) {
    Fitted(t.icon, "heart");
    SetText(t.count, Format("x{0}", Part(p, 1)));
  } else if (StartsWith(code, "EXP")) {
    if (t.icon) {
      CThumbnailManager::Instance().SetEtcThumb(t.icon, "00_exp_icon");
      t.icon->MakePixelPerfect();
      const Vec3 lp = t.icon->transform().localPosition();
      // The experience icon sits 6 units higher and is 46 wide, not the common 56. The width comes
      // last because the pixel-perfect call sets the size from the sprite.
      t.icon->transform().SetLocalPosition({lp.x, 6, lp.z});
      t.icon->SetWidth(46);
    }
    SetText(t.count, Format("+{0}", Part(p, 1)));
  } else if (StartsWith(code, "J")) {
    // The hero id follows the tag directly: "J101_5" is five pieces of hero 101.
    const int heroId = CUtils::ParseInt(Part(p, 0));
    if (names) {
      if (t.icon) {
        CThumbnailManager::Instance().SetHeroThumb(t.icon, heroId, 1);
        CUtils::ResizeSprite(*t.icon, kIconWidth, false);
      }
    } else if (t.pieceIcon) {
      CThumbnailManager::Instance().SetHeroThumb(t.pieceIcon, CUtils::GetHeroRealSpriteName(heroId), 1);
      CUtils::ResizeSprite(*t.pieceIcon, kIconWidth, false);
      t.pieceIcon->SetMirror(true);
    }
    SetText(t.count, Format("x{0}", Part(p, 1)));
  } else if (StartsWith(code, "P")) {
    if (t.icon) {
      CThumbnailManager::Instance().SetItemThumb(t.icon, CUtils::ParseInt(Part(p, 0)));
      CUtils::ResizeSprite(*t.icon, kIconWidth, false);
    }
    SetText(t.count, Format("x{0}", Part(p, 1)));
  }
  // Any other code leaves the icon as it was.
}

}  // namespace rewardicons
