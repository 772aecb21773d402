// The page a combine or an upgrade shows its new card on. The combine and upgrade popups each
// hold their own page, made by the factory the gacha library installs (its option-card result
// page); until one is installed a popup logs the card and unlocks at once.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace lobby {

class IOptionCardResultPage {
 public:
  virtual ~IOptionCardResultPage() = default;
  // Shows the one card a combine produced; the page's Next button calls the popup's unlock.
  virtual void SetCombineOptionCards(int optionId) = 0;
  // Shows the one card an upgrade produced; Next calls the popup's unlock.
  virtual void SetUpgradeOptionCards(int optionId) = 0;
  virtual bool IsShown() const = 0;
  virtual void Hide() = 0;
};

// Makes a page under `parent`; `onNext` is the popup's unlock (`CardCombineUI.UnLock`,
// `CardUpgradeUI.UnLock`).
using OptionCardResultPageFactory =
    std::function<std::unique_ptr<IOptionCardResultPage>(engine::GameObject& parent, std::function<void()> onNext)>;

void SetOptionCardResultPageFactory(OptionCardResultPageFactory factory);
// Null when none is installed.
std::unique_ptr<IOptionCardResultPage> MakeOptionCardResultPage(engine::GameObject& parent,
                                                                std::function<void()> onNext);

}  // namespace lobby
