// One banner of the benefits board: its background and title by the offer's kind, the info,
// description, days-left and condition labels, the notify mark and, on the lesson and lecture
// banners, the attention marker. A tap hands the banner's record to the board.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class BonusBenefitPopupItem : public engine::Component {
  ENGINE_COMPONENT(BonusBenefitPopupItem, engine::Component)
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 190;

  // The offer kinds; UNKNOWN banners are never built.
  enum class Types {
    UNKNOWN = 0,
    PACK_GOLDEN = 1,
    PACK_GREENLEAF = 2,
    PACK_MOON_BLESSING = 3,
    PACK_LUCKY = 4,
    PACK_SPRING_PICNIC = 5,
    PACK_PRE_XMAS = 6,
    PACK_XMAS = 7,
    PACK_DAILY = 8,
    PACK_STARTUP = 9,
    PACK_EXPERT = 10,
    PACK_MASTER = 11,
    PACK_CONQUEROR = 12,
    PACK_ANNIVERSARY = 13,
    PACK_BLUE_SKY = 14,
    NORMAL_DAILY_ATTENDANCE = 15,
    EVENT_GACHA_WHEEL = 16,
    EVENT_GOLDEN_CHEST = 17,
    EVENT_PAYMENT = 18,
    EVENT_SUMMONER_LECTURE = 19,
    EVENT_XMAS_PRESENT = 20,
    EVENT_LOGIN_CHECK_REWARD = 21,
    NORMAL_HERO_PRESENT = 22,
    NORMAL_LOGIN_CAMPAIGN = 23,
    NORMAL_SUMMONER_BEGINNER = 24,
    NORMAL_SUMMONER_INTERMEDIATE = 25,
    NORMAL_SPECIAL_CHALLENGE = 26,
  };
  enum class RemainTimeTypes { ALWAYS = 0, LEFT_DAYS = 1 };

  // One banner's record.
  struct BannerData {
    Types type = Types::UNKNOWN;
    std::string ekey;  // the offer's key; for packages also the package page's key
    bool showMark = false;
    RemainTimeTypes timeType = RemainTimeTypes::ALWAYS;
    std::int64_t remainSeconds = -1;  // seconds to the end; -1 with ALWAYS
  };

  static void Bind(engine::ClassBinder<BonusBenefitPopupItem>&) {}
  // A banner under parent named `name`, its widgets made.
  static BonusBenefitPopupItem* Make(engine::GameObject& parent, const std::string& name);

  void SetData(const BannerData& data);
  // The kind of an offer key: an exact, case-sensitive match; UNKNOWN for any other.
  static Types ParseType(const std::string& ekey);
  void SetBgAndTitle();
  void SetInfoLabel();
  void SetDescLabel();
  void SetLeftDay(Types type, std::int64_t seconds);
  void SetNotifyMark(bool on);
  void SetInfoCondition();
  // The limited-package frame for the limited kinds (the board does not call it).
  void SetPackageEdge(Types type);
  // The info text key of a package kind; empty for other kinds.
  static const char* GetLocaleInfoText(Types type);
  // The title atlas of the stored language "ZL_Locale".
  static std::string GetLocaleTitleAtlas();
  // The background, title and description of a kind (nullptr: none).
  static const char* BackgroundOf(Types type);
  static const char* TitleOf(Types type);
  static const char* DescriptionOf(Types type);

  void OnClick();
  void OnPress();
  void OnRelease();

  std::function<void(const BannerData&)> DidClick;  // fired on tap; dropped when the banner hides
  const BannerData& itemData() const { return m_itemData; }

  engine::ui::Sprite* itemBgSprite = nullptr;
  engine::ui::Sprite* titleSprite = nullptr;
  engine::ui::Label* titleLabel = nullptr;  // the title's text while no title art is shipped
  engine::ui::Label* descLabel = nullptr;
  engine::ui::Label* infoLabel = nullptr;
  engine::GameObject* notifySprite = nullptr;  // the child "notify"
  engine::GameObject* dayLeftGroup = nullptr;
  engine::ui::Label* dayLeftValueLabel = nullptr;
  engine::GameObject* pressedOverlay = nullptr;
  engine::ui::Label* infoConditionLabel = nullptr;
  engine::GameObject* limitPackageEdgeAni = nullptr;
  engine::ui::Button* button = nullptr;

 protected:
  void OnDisable() override;

 private:
  void SetAppealWidget();
  BannerData m_itemData;
};

// The kind classes.
struct BonusBenefitPopupItemExtension {
  using Types = BonusBenefitPopupItem::Types;
  static bool IsPackage(Types t) { return static_cast<int>(t) >= 1 && static_cast<int>(t) <= 14; }
  static bool IsLimitTimePackage(Types t);
  static bool IsEvent(Types t) { return static_cast<int>(t) >= 16 && static_cast<int>(t) <= 21; }
  static bool IsNormal(Types t) {
    const int n = static_cast<int>(t);
    return n == 15 || (n >= 22 && n <= 26);
  }
};

}  // namespace tavrik
