#pragma once

#include <string>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

namespace Game {

// A badge: its object is shown while the red-dot counter of its path is above zero. One whose template
// sets `RedKey` binds itself when it starts.
class XRed : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<XRed>& type) { type.Field("RedKey", &XRed::RedKey); }

    std::string RedKey;

    // Calls `callBack`, or else `OnRedChange`, with the counter's value now and at every change.
    void SetRed(std::string key, platform::Delegate<int> callBack = {});
    void OnRedChange(int num) { Object().SetActive(num > 0); }

protected:
    void OnStart() override;
    void OnDestroy() override { Unbind(); }

private:
    void Unbind();

    platform::Delegate<int> _RedChangCallBack;
};

}  // namespace Game
