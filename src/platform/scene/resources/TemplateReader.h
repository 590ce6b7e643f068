#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/JsonReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/resources/Resources.h"

namespace platform {

// Reads the JSON resources: templates, whose form `Template` tells, and described assets. A template is
// read in two passes, the objects first and the components' fields second, so that a reference may name an
// object that comes later in the file.
class TemplateReader : JsonReader {
public:
    static std::shared_ptr<Asset> LoadTemplate(const ResourceFile& file);
    static std::shared_ptr<Asset> LoadDescribedAsset(const ResourceFile& file);

private:
    struct UnreadComponent {
        Component* Target;
        const Json* Fields;
        std::string Place;
    };

    explicit TemplateReader(ResourceLibrary& library) : JsonReader(Source::HandWritten), m_library(library) {}

    std::unique_ptr<SceneObject> BuildObject(const Json& json, int inheritedLayer);
    void ApplyObject(const Json& json, SceneObject& object);
    void ApplyMember(const std::string& key, const Json& json, SceneObject& object);
    void ApplyLayer(const Json& json, SceneObject& object);
    void ApplyChildren(const Json& json, SceneObject& parent);
    void ApplyComponent(const std::string& key, const Json& json, SceneObject& object);
    void ReadComponent(const UnreadComponent& unread);

    std::shared_ptr<Asset> LoadNamed(const std::string& path);
    std::shared_ptr<Asset> ReadInlineAsset(const Json& json, const TypeInfo* declaredType);
    void ReadAsset(const Json& json, const TypeInfo& type, void* pointer) override;
    void ReadReference(const Json& json, const TypeInfo& type, void* handle) override;

    template <class T>
    T ReadAs(const Json& json);
    std::string TextMember(const Json& json, std::string_view key);

    ResourceLibrary& m_library;
    std::vector<UnreadComponent> m_unread;
    SceneObject* m_root = nullptr;
    // The object whose component is being read.
    SceneObject* m_current = nullptr;
};

}  // namespace platform
