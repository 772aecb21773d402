// The world notices of rare drops: a weapon of grade 6 to 10 or an option card of level 20 or
// more posts one "{name}@@{thing}" notice when asked to; a player name holding "@@" posts none.
#include "PopupsFixture.h"

using popuptest::PopupsTest;

namespace {

class DropNoticeTest : public PopupsTest {
 protected:
  DropTessarScript& Cell() { return *engine::GameObject::Create("Cell")->AddComponent<DropTessarScript>(); }
  void Card(int id, int level) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = id;
    card->nRarity = 3;
    card->nLevel = level;
    tables().dicOptionData.Set(id, card);
  }
};

TEST_F(DropNoticeTest, RareWeaponsAndCardsPostOneNotice) {
  CUserData::Instance().userInfoData.strName = "Aria";
  Card(450, 20);
  Card(451, 19);
  struct Case {
    const char* code;
    bool broadcast;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"12@6_1", true, {"Aria@@WEAPON_12_99"}},
      {"12@10_1", true, {"Aria@@WEAPON_12_99"}},
      {"12@5_1", true, {}},
      {"12@11_1", true, {}},
      {"12@7_1", false, {}},
      {"O450", true, {"Aria@@450"}},
      {"O451", true, {}},
  };
  for (const Case& k : cases) {
    notices.clear();
    const std::string code = k.code;
    if (code[0] == 'O') Cell().SetOptionCardTessar(code, k.broadcast);
    else Cell().SetWeaponTessar(code, 1.0f, k.broadcast);
    EXPECT_EQ(notices, k.notices) << k.code;
  }
}

TEST_F(DropNoticeTest, ANameWithTheFieldMarkPostsNothing) {
  Card(450, 25);
  CUserData::Instance().userInfoData.strName = "Ar@@ia";
  Cell().SetWeaponTessar("12@8_1", 1.0f, true);
  Cell().SetOptionCardTessar("O450", true);
  EXPECT_TRUE(notices.empty());
  CUserData::Instance().userInfoData.strName = "Ar@ia";  // one mark is a plain character
  Cell().SetWeaponTessar("12@8_1", 1.0f, true);
  EXPECT_EQ(notices, (std::vector<std::string>{"Ar@ia@@WEAPON_12_99"}));
}

}  // namespace
