/*
 * Keeps one program-wide page factory and makes each result page through it, so a popup needs only
 * the interface.
 */
#include "lobby/neighbours/OptionCardResultPage.h"

#include <utility>

namespace lobby {
namespace {
OptionCardResultPageFactory& Factory() {
  static OptionCardResultPageFactory factory;
  return factory;
}
}  // namespace

void SetOptionCardResultPageFactory(OptionCardResultPageFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<IOptionCardResultPage> MakeOptionCardResultPage(engine::GameObject& parent,
                                                                std::function<void()> onNext) {
  // Calling an empty std::function would throw, so an unset factory gives a null page instead.
  if (!Factory()) return nullptr;
  return Factory()(parent, std::move(onNext));
}

}  // namespace lobby
