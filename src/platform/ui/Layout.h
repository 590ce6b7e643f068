#pragma once

#include <cstddef>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

// Lines up the active children that have a rectangle, from left to right and from the top down, at the end
// of every frame. The children keep their own sizes.
class Layout : public Component {
public:
    static void Describe(TypeBuilder<Layout>& type);

    float Spacing = 0;
    // Where the children gather when they leave room.
    Anchor Align = Anchor::Center;
    // Makes the rectangle just as high as the children need, as the content of a scrolling list must be.
    bool FitsHeight = false;

    void Arrange();

private:
    virtual std::size_t ChildrenPerLine() const = 0;
};

class RowLayout : public Layout {
    std::size_t ChildrenPerLine() const override;
};

class ColumnLayout : public Layout {
    std::size_t ChildrenPerLine() const override { return 1; }
};

class GridLayout : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    int Columns = 2;

private:
    std::size_t ChildrenPerLine() const override;
};

}  // namespace platform
