/*
 * Keeps the quest cell maker in one local static, which is built on first use, so SetMaker may be
 * called as early as static initialisation.
 */
#include "battle/hud/results/MemoryQuestButton.h"

#include "engine/application/Log.h"

using engine::GameObject;

namespace {

MemoryQuestButton::Maker& MemoryQuestButtonInstalledMaker() {
  static MemoryQuestButton::Maker maker;
  return maker;
}

}  // namespace

void MemoryQuestButton::SetMaker(Maker maker) { MemoryQuestButtonInstalledMaker() = std::move(maker); }

// An empty maker and a maker that returns null both end in null.
MemoryQuestButton* MemoryQuestButton::Create(GameObject& parent, const std::string& name) {
  if (MemoryQuestButtonInstalledMaker())
    if (MemoryQuestButton* cell = MemoryQuestButtonInstalledMaker()(parent, name)) return cell;
  engine::log::Warning("memory result", "no quest cell maker is installed; cell '" + name + "' not made");
  return nullptr;
}
