// The lobby panel NORMAL_STAGE: one chapter of the story at one difficulty, as a chapter block
// over its stage rows. Reached by "SetChapterInfo" (chapter id with its difficulty offset),
// "SetStageInfo" (stage id) and "SetStageInfoWithHeroId" ("stage id,drop entry"); it offers
// the chapter's story once and keeps the adventure map's difficulty and region in step.
#pragma once

#include <string>

#include "lobby/LobbyPanel.h"

class NormalChapterButton;

class NormalStageListPanel : public LobbyPanel {
  ENGINE_COMPONENT(NormalStageListPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<NormalStageListPanel>& b);
  // Makes the panel under the lobby's panel parent, inactive, named by its panel path.
  static engine::GameObject* Make(engine::GameObject& parent);

  void SetChapterInfo(int nChapterId);
  void SetStageInfo(int nStageId);
  void SetStageInfoWithHeroId(const std::string& text);
  void OnActive() override;
  void OnClose() override { m_isOpen = false; }
  void OnRefresh() override;
  void SetNormalChapterInfo(int nChapterId, int nStageId);
  void SetWorld();
  void OnClickBack();
  void ClosePanel();

  // The block's y for a chapter of that many rows: rows x 40 + 100 within 250..340.
  static float BlockY(int rows);

  int chapterId() const { return m_nChpaterId; }
  const std::string& dropId() const { return m_strDropId; }
  bool isOpen() const { return m_isOpen; }
  NormalChapterButton* block() const { return i_objStage; }

  NormalChapterButton* i_objStage = nullptr;

 private:
  int m_nChpaterId = 0;
  std::string m_strDropId;
  bool m_isOpen = false;
};
