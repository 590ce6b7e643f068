#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Game {

class Client;

// Marks the part of a screen panel where the battlefield's towers must show, clear of the panel's buttons
// and banners. While the panel is up, the battle's camera keeps every tower within this rectangle, whatever
// the shape of the window, so that each screen says in its own layout how much of the field it leaves.
class FieldView : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<FieldView>&) {}

protected:
    void OnStart() override;
    // The level, the window and the layout may all change while the panel is up.
    void OnUpdate() override { Frame(); }

private:
    void Frame() const;

    // Found rather than asked for, since asking makes one: a tool that shows a screen over a battle of its
    // own has no client.
    platform::Ref<Client> m_client;
};

}  // namespace Game
