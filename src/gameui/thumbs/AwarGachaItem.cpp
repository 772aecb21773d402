#include "gameui/thumbs/AwarGachaItem.h"

namespace gameui {

void AwarGachaItem::SetItemInfo(const std::string&, int) { m_bEnd = true; }
void AwarGachaItem::ShowBonus() {}

}  // namespace gameui
