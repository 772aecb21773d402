/*
 * Builds the rename page's widgets in code and carries one rename from typing to the server's
 * answer. Awake makes the widgets once; SetNicknameChange or SetGuildnameChange then goes through
 * Fill, which sets the mode, the cost and the starting colour for that opening. OnClickOk reads
 * this state, checks the name and sends the request, and Complete or Error ends it. The colour
 * cells and the server's answer reach the page by method name, so those names must match the ones
 * registered in Bind.
 */
#include "net/account/NickNameEditPopup.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "net/CWWWConnect.h"
#include "net/account/NameRules.h"
#include "net/commands/AccountCommands.h"

using namespace engine;
using namespace engine::ui;

namespace {

// An odd count keeps the integer halving in BuildColorList exact; with an even one the columns
// would sit off centre.
constexpr int kColorsPerRow = 7;
constexpr int kCellSize = 64;

// The result of ParseHex is not looked at, so white is what remains when it leaves c untouched.
Color ColorOfId(int id) {
  Color c = Color::White();
  ColorMarks::ParseHex(CUtils::GetHexColorByColorId(id), c);
  return c;
}

bool HasQuest(const UserInfo& u, const std::string& id) {
  for (const UserQuest& q : u.questList)
    if (q.questInfo && q.questInfo->strId == id) return true;
  return false;
}

}  // namespace

// The page comes up without a name, mode or price; one of the Set...Change methods has to follow.
GameObject* NickNameEditPopup::MakePanel(GameObject& parent) {
  GameObject* panel = GameObject::Create(PopupUI::MenuPath(PopupUI::PopupMenu::NICKNAME_EDIT), &parent);
  panel->AddComponent<NickNameEditPopup>();
  return panel;
}

// Fill and OnClickColor use these widgets without null checks, so Awake must have run before the
// page is filled.
void NickNameEditPopup::Awake() {
  GameObject* frame = &layerui::MakeSprite("Frame", &gameObject(), {0, 0, 0}, 640, 900, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  i_labelTitle = layerui::MakeLabel("Title", frame, {0, 390, 0}, 580, 60, 36, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  for (int i = 0; i < 3; ++i) {
    i_labelDesc[i] = layerui::MakeLabel("Desc", frame, {0, 320.0f - 50.0f * static_cast<float>(i), 0}, 580, 44, 24, 12);
  }
  Sprite* field = layerui::MakeSprite("NameField", frame, {0, 130, 0}, 480, 80, "input_field",
                                      Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_labelName = layerui::MakeLabel("Name", &field->gameObject(), {0, 0, 0}, 460, 64, 32, 12);
  i_inputName = field->gameObject().AddComponent<TextInput>();
  i_inputName->characterLimit = 24;
  i_inputName->SetLabel(i_labelName);
  // Characters the world's language does not take are dropped as they are typed (the current
  // name, filled in by the page, is shown as it is).
  i_inputName->onChange.push_back(Callback::Of([this] {
    if (!m_isFilling)
      i_inputName->SetValue(account::FilterTyped(i_inputName->value(), CWWWConnect::m_currentServer.strLanguage));
  }));

  i_objColorGrid = GameObject::Create("ColorList", frame);
  i_objColorGrid->transform().SetLocalPosition({0, -40, 0});

  // Both buttons share one place and one handler. Fill shows exactly one of them, and OnClickOk
  // goes by m_isFree, not by which button was pressed.
  Button* free = layerui::MakeButton(
      "FreeButton", frame, {0, -360, 0}, 300, 90, "", [this] { OnClickOk(); }, &i_labelFree);
  i_objFreeButton = &free->gameObject();
  Button* paid = layerui::MakeButton(
      "PaidButton", frame, {0, -360, 0}, 300, 90, "", [this] { OnClickOk(); }, &i_labelPrice);
  i_objPaidButton = &paid->gameObject();
  layerui::MakeButton("Close", frame, {270, 400, 0}, 64, 64, "X", [this] { OnClickClose(); });
  layerui::MakeSprite("Gem", i_objPaidButton, {-100, 0, 0}, 44, 44, "icon_gem", Color::FromBytes(0x6f, 0xd0, 0xff), 22)
      ->SetType(SpriteType::Simple);
  // Comes after i_objColorGrid is made, because the cells are parented to it.
  BuildColorList();
}

void NickNameEditPopup::BuildColorList() {
  // Rounds up to whole rows: (28 + 6) / 7 gives 4.
  const int rows = (kColorCount + kColorsPerRow - 1) / kColorsPerRow;
  for (int id = 0; id < kColorCount; ++id) {
    const int col = id % kColorsPerRow, row = id / kColorsPerRow;
    // Cells stand 74 apart, centred on the grid: id 0 lands at (-222, 111) and id 27, column 6 of
    // row 3, at (222, -111).
    const Vec3 pos{static_cast<float>((col - (kColorsPerRow - 1) / 2) * (kCellSize + 10)),
                   static_cast<float>(((rows - 1) / 2.0f - static_cast<float>(row)) * (kCellSize + 10)), 0};
    Sprite* cell = layerui::MakeSprite("Color", i_objColorGrid, pos, kCellSize, kCellSize, "color_cell", ColorOfId(id),
                                       12);
    auto* button = cell->gameObject().AddComponent<Button>();
    button->AddOnClick(&gameObject(), "OnClickColor", Value(id));
    // The mark of the chosen colour.
    layerui::MakeSprite("Mark", &cell->gameObject(), {0, 0, 0}, kCellSize + 8, kCellSize + 8, "color_mark",
                        Color::White(), 11)
        ->gameObject()
        .SetActive(false);
    // Pushed in id order, so the index in this list is the colour id that OnClickColor compares.
    i_colorCells.push_back(cell);
  }
}

// Either a receiver or a method name is enough to make Complete answer here instead of through the
// common popup.
void NickNameEditPopup::SetReceiver(GameObject* objReceiver, const std::string& strOkFunction) {
  m_objReceiver = objReceiver;
  m_strOkFunction = strOkFunction;
}

void NickNameEditPopup::Fill(bool guild, const std::string& name, int color, bool free) {
  m_isGuildMode = guild;
  m_isFree = free;
  m_isSending = false;
  m_strLastError.clear();
  const char* prefix = guild ? "GUILDNAME_EDIT_" : "NICKNAME_EDIT_";
  i_labelTitle->SetText(Localization::Get(std::string(prefix) + "TITLE"));
  // The keys are numbered from 1, for example "GUILDNAME_EDIT_DESC1" for the first line in guild
  // mode.
  for (int i = 0; i < 3; ++i) i_labelDesc[i]->SetText(Localization::Get(Format("{0}DESC{1}", prefix, i + 1)));
  m_isFilling = true;
  i_inputName->SetValue(name);
  m_isFilling = false;
  i_labelFree->SetText(Localization::Get(guild ? "GUILDNAME_EDIT_BUTTON" : "BASIC_OK"));
  i_labelPrice->SetText(Format("x{0}", CUtils::GetPriceBuyCode(kPriceCode)));
  i_objFreeButton->SetActive(free);
  i_objPaidButton->SetActive(!free);
  // Going through the click handler keeps m_nColor, the mark and the name's colour in agreement
  // from the start.
  OnClickColor(color);
}

void NickNameEditPopup::SetNicknameChange() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  Fill(false, u.strRealName, u.nColor, !HasQuest(u, kFreeUntilQuest));
}

void NickNameEditPopup::SetGuildnameChange(const std::string& strGuildName, int nGuildColor, bool isFree) {
  Fill(true, strGuildName, nGuildColor, isFree);
}

void NickNameEditPopup::OnClickColor(int nColorId) {
  // An id outside the palette, such as -1 or 28, falls back to 0, so an unexpected stored colour
  // is never sent on.
  if (nColorId < 0 || nColorId >= kColorCount) nColorId = 0;
  m_nColor = nColorId;
  for (int id = 0; id < static_cast<int>(i_colorCells.size()); ++id) {
    GameObject& cell = i_colorCells[static_cast<std::size_t>(id)]->gameObject();
    // The mark is found by the child name BuildColorList gave it; the two must stay the same.
    for (GameObject* child : cell.transform().children())
      if (child->name() == "Mark") child->SetActive(id == nColorId);
  }
  i_labelName->SetColor(ColorOfId(nColorId));
}

bool NickNameEditPopup::FreeButtonShown() const { return i_objFreeButton && i_objFreeButton->activeSelf(); }
bool NickNameEditPopup::PaidButtonShown() const { return i_objPaidButton && i_objPaidButton->activeSelf(); }

// Colour and free flag come from the page's state, while the name is taken as passed, so the
// caller trims it.
std::string NickNameEditPopup::ChangeCommand(const std::string& name) const {
  return m_isGuildMode ? net::account::GuildNameText(name, m_nColor, m_isFree)
                       : net::account::NicknameText(name, m_nColor, m_isFree);
}

void NickNameEditPopup::Refuse(const std::string& key) {
  m_strLastError = key;
  ToastUI::Instance().Show(Localization::Get(key));
}

void NickNameEditPopup::OnClickOk() {
  // A second press while a request is on its way does nothing, not even the click sound.
  if (m_isSending) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string name = account::TrimName(i_inputName->value());
  const std::string_view language = CWWWConnect::m_currentServer.strLanguage;
  // A guild name has 4 to 20 characters (wide ones twice); a broken rule other than a banned
  // word is told as the guild-name hint.
  const account::NameLimits limits = m_isGuildMode ? account::NameLimits{4, 20} : account::NameLimits{};
  std::string broken = account::CheckName(name, language, limits);
  if (m_isGuildMode && !broken.empty() && broken != "NO_USE_WORD") broken = "INSERT_GUILD_NAME";
  if (!broken.empty()) {
    Refuse(broken);
    return;
  }
  // The name is checked first, so a bad name is reported before the price matters. Every early
  // return leaves m_isSending false, and the player can try again.
  if (!m_isFree && !CUtils::CheckBeforeBuyCode(kPriceCode)) return;  // the check shows its own message
  if (!CWWWConnect::m_currentServer.IsSet()) {
    Refuse("ERROR_NOT_READY");
    return;
  }
  m_strLastError.clear();
  // Set before Connect: if an answer arrived during the call, setting it afterwards would leave
  // the OK button blocked.
  m_isSending = true;
  CWWWConnect::Instance().Connect(ChangeCommand(name), &gameObject(), "Complete", "Error");
}

// The answer text is not read and no account data is updated here. Without a receiver of its own,
// and with the common popup gone or hidden, only the flag is cleared.
void NickNameEditPopup::Complete(const std::string&) {
  m_isSending = false;
  if (m_objReceiver || !m_strOkFunction.empty()) {
    ModalLayerRules::AnswerAfterHide(m_objReceiver, m_strOkFunction, Value(std::string()), [] {
      if (PopupUI::HasInstance()) PopupUI::Instance().Hide();
    });
  } else if (PopupUI::HasInstance() && PopupUI::IsVisible()) {
    PopupUI::Instance().OnFinish();  // hides, then the OK method of the stored request
  }
}

// A request already sent is not withdrawn, and m_isSending keeps its value until an answer or the
// next Fill.
void NickNameEditPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (PopupUI::HasInstance()) PopupUI::Instance().Hide();
}

void NickNameEditPopup::Error(const std::string& strAnswer) {
  // Cleared first so that the player can correct the name and press OK again.
  m_isSending = false;
  const std::string reason = CWWWConnect::ReasonOf(strAnswer);
  Refuse(reason.empty() ? "SERVERERROR_UNKNOWN" : reason);
}
