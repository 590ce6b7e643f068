/*
 * Ties a component to one red-dot path at a time and calls its callback at once with the current
 * value.
 */
#include "FrameWork/Runtime/Reddot/XRed.h"

#include <utility>

#include "FrameWork/Runtime/Reddot/ReddotMananger.h"

namespace Game {

void XRed::SetRed(std::string key, platform::Delegate<int> callBack) {
    // Must run before the members change, as it removes the old callback under the old key.
    Unbind();
    _RedChangCallBack = callBack ? std::move(callBack) : platform::Delegate<int>(this, &XRed::OnRedChange);
    RedKey = std::move(key);
    if (RedKey.empty()) return;
    _RedChangCallBack(ReddotMananger::Instance().AddListener(RedKey, _RedChangCallBack)->Value());
}

void XRed::OnStart() {
    // A callback set before the start is kept.
    if (!_RedChangCallBack) SetRed(RedKey);
}

void XRed::Unbind() {
    if (!RedKey.empty()) ReddotMananger::Instance().RemoveListener(RedKey, _RedChangCallBack);
}

}  // namespace Game
