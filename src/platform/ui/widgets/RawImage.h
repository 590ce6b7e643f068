#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

// Shows a part of a texture, such as one that a camera draws into. Without a texture it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    std::shared_ptr<Texture> Picture;
    Rect UvRect{0, 0, 1, 1};

    void Draw(Batch2D& batch, const UiState& state) override;
};

}  // namespace platform
