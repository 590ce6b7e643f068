#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/NamedObjects.h"

namespace Game {

// The lookup of an object's named children: those that begin with "F_", or with "S_" in a list item,
// whose template says so in `mKey`. They are collected when the template is loaded.
class FUniversalPanel : public platform::Component, public platform::NamedObjects {
public:
    static void Describe(platform::TypeBuilder<FUniversalPanel>& type) { DescribeIndex(type); }

    FUniversalPanel() : NamedObjects(static_cast<Component&>(*this)) {}

protected:
    void OnLoaded() override { CollectOnce(); }
};

}  // namespace Game
