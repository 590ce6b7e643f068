#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "support/RuntimeTest.h"
#include "support/UiDriver.h"

namespace platform {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

// Builds small canvases from template text, on top of whichever runtime fixture a test needs.
template <class Fixture = support::RuntimeTest>
class UiTest : public Fixture {
protected:
    Ref<SceneObject> Build(std::string_view json) {
        const std::string name = fmt::format("Built{}", ++m_builtCount);
        this->WriteResource(name + ".object.json", json);
        return Resources::Require<Template>(name)->Instantiate();
    }

    // A canvas over everything, one unit to the pixel, with the origin in the middle of the screen.
    Ref<SceneObject> BuildCanvas(std::string_view children) {
        return Build(fmt::format(R"({{"Components": {{"Canvas": {{}}}}, "Children": [{}]}})", children));
    }

    template <class T>
    static T& Get(std::string_view path) {
        return *support::RequireUi(path).GetComponent<T>();
    }

private:
    int m_builtCount = 0;
};

}  // namespace platform
