#include "Scripts/SmallGame/Display/Panel/FieldView.h"

#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/ui/UiRect.h"

namespace Game {

using namespace platform;

void FieldView::Frame() const {
    const Ref<Client> client = Client::Instance();
    if (!client || !client->GetGame()) return;
    client->GetGame()->Manager().FrameTowersWithin(GetComponent<UiRect>()->ScreenRect());
}

}  // namespace Game
