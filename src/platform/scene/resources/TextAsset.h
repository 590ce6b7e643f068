#pragma once

#include <string>
#include <utility>

#include "platform/core/types/Asset.h"

namespace platform {

// The content of a ".json", ".txt" or ".fcsm" resource, as it stands in the file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace platform
