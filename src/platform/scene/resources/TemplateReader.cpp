/*
 * Turns parsed JSON into a tree of scene objects or into a single asset. For a template,
 * BuildObject and the Apply methods call each other down the tree, making or changing objects and
 * noting each component's fields in m_unread. Once the whole tree stands, LoadTemplate sets m_root
 * and ReadComponent fills in those fields, so references can search the finished tree. The notes
 * hold raw pointers to components and into the parsed JSON, so both must stay alive until the
 * second pass ends. Steps record the place in the JSON for the errors that Fail reports.
 */
#include "platform/scene/resources/TemplateReader.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/text/NumberText.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/TreeCopier.h"
#include "platform/scene/resources/Template.h"

namespace platform {
namespace {

// A path from the object, or else a name anywhere below `scope`.
Ref<SceneObject> Locate(const SceneObject& object, const SceneObject& scope, std::string_view path) {
    const Ref<SceneObject> found = object.Find(path);
    return found ? found : scope.FindDescendant(path);
}

// Moves the part of a tree that lies on the root's layer.
void SpreadLayer(SceneObject& root, int layer) {
    // Read before the walk, because the walk may change the root's own layer and the comparison
    // needs the old one. Moving a root from layer 2 to 5 takes its children on 2 along and leaves
    // a child on 7 alone.
    const int previous = root.Layer();
    root.ForEachInTree(Inactive::Include, [&](SceneObject& object) {
        if (object.Layer() == previous) object.SetLayer(layer);
    });
}

}  // namespace

std::shared_ptr<Asset> TemplateReader::LoadTemplate(const ResourceFile& file) {
    const Json json = Parse(file.Bytes);
    TemplateReader reader(file.Library);
    std::unique_ptr<SceneObject> root = reader.BuildObject(json, Layers::kDefault);
    // This also holds for a root with an "Include": without a "Name" of its own it takes the
    // file's name, not that of the included root.
    if (!json.contains("Name")) root->SetName(file.Name);
    // Must come before the second pass, in which ReadReference dereferences m_root.
    reader.m_root = root.get();
    for (const UnreadComponent& unread : reader.m_unread) reader.ReadComponent(unread);
    return std::make_shared<Template>(std::move(root));
}

std::shared_ptr<Asset> TemplateReader::LoadDescribedAsset(const ResourceFile& file) {
    // No type is declared here, so the JSON must name its own "Type". As m_current stays null, a
    // reference to an object fails.
    return TemplateReader(file.Library).ReadInlineAsset(Parse(file.Bytes), nullptr);
}

template <class T>
T TemplateReader::ReadAs(const Json& json) {
    T value{};
    Read(json, TypeOf<T>(), &value);
    return value;
}

// A missing member and an empty one give the same result, so callers need only test for an empty
// string.
std::string TemplateReader::TextMember(const Json& json, std::string_view key) {
    Expect(json.is_object(), "an object");
    const Step step(*this, key);
    return json.contains(key) ? ReadAs<std::string>(json[key]) : std::string();
}

std::unique_ptr<SceneObject> TemplateReader::BuildObject(const Json& json, int inheritedLayer) {
    std::unique_ptr<SceneObject> object;
    if (const std::string path = TextMember(json, "Include"); path.empty()) {
        object.reset(new SceneObject(""));
    } else {
        const Step step(*this, "Include");
        const auto included = std::dynamic_pointer_cast<Template>(LoadNamed(path));
        if (!included) Fail(fmt::format("\"{}\" is not a template", path));
        object = TreeCopier::Copy(included->Root());
    }
    // Runs before ApplyObject, so that a "Layer" in the JSON has the last word. An included root
    // that is already on another layer keeps it.
    if (object->Layer() == Layers::kDefault) SpreadLayer(*object, inheritedLayer);
    ApplyObject(json, *object);
    return object;
}

// Serves new objects and included ones alike: only the members present in the JSON are applied, so
// an included object keeps the rest.
void TemplateReader::ApplyObject(const Json& json, SceneObject& object) {
    for (const auto& [key, member] : json.items()) {
        // BuildObject and ApplyChildren deal with the first two themselves.
        if (key == "Include" || key == "Replaces" || key == "Children") continue;
        const Step step(*this, key);
        ApplyMember(key, member, object);
    }
    // Children come last, whatever the order in the JSON, because a new child inherits the
    // parent's final layer. If "Layer" were applied after them, SpreadLayer would also move a
    // child that had asked for the parent's old layer.
    if (json.contains("Children")) ApplyChildren(json["Children"], object);
}

void TemplateReader::ApplyMember(const std::string& key, const Json& json, SceneObject& object) {
    if (key == "Name") {
        object.SetName(ReadAs<std::string>(json));
    } else if (key == "Active") {
        object.SetActive(ReadAs<bool>(json));
    } else if (key == "Layer") {
        ApplyLayer(json, object);
    } else if (key == "Position") {
        object.SetLocalPosition(ReadAs<Vec3>(json));
    } else if (key == "Rotation") {
        object.SetLocalEulerAngles(ReadAs<Vec3>(json));
    } else if (key == "Scale") {
        // A single number scales all axes alike. Otherwise reading starts from 1, not from the
        // value-initialised Vec3 of ReadAs, so that an axis left out does not change the size.
        Vec3 scale(json.is_number() ? ReadAs<float>(json) : 1.0f);
        if (!json.is_number()) Read(json, TypeOf<Vec3>(), &scale);
        object.SetLocalScale(scale);
    } else if (key == "Components") {
        Expect(json.is_object(), "an object");
        for (const auto& [typeName, fields] : json.items()) ApplyComponent(typeName, fields, object);
    } else {
        Fail("an object has no such member");
    }
}

void TemplateReader::ApplyLayer(const Json& json, SceneObject& object) {
    // An unknown name leaves this empty. A number always fills it, so it is checked by its mask,
    // which is 0 for a number that is no layer.
    const std::optional<int> layer =
        json.is_string() ? Layers::Find(json.get<std::string>()) : ReadAs<int>(json);
    if (!layer || Layers::MaskOf(*layer) == 0) Fail("there is no such layer");
    SpreadLayer(object, *layer);
}

void TemplateReader::ApplyChildren(const Json& json, SceneObject& parent) {
    if (!json.is_array()) Fail("\"Children\" must be a list");
    // Counted before the loop adds anything, to tell included children from those this list adds.
    // With "A" and "B" included and "B", "C", "C" listed, "B" at index 1 is changed, while the
    // second "C" finds the first at index 2 and becomes another new object.
    const int includedCount = parent.ChildCount();
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& child = json[i];
        const bool isNamed = child.contains("Name") && child["Name"].is_string();
        // Errors name the child by its name, or by its index from 0, as in Children[2], if it has
        // no usable one.
        const Step step(*this, isNamed ? child["Name"].get<std::string>() : fmt::format("Children[{}]", i));

        Ref<SceneObject> existing;
        if (const std::string replaced = TextMember(child, "Replaces"); !replaced.empty()) {
            existing = Locate(parent, parent, replaced);
            if (!existing) Fail(fmt::format("there is no included object \"{}\" to replace", replaced));
        } else if (const Ref<SceneObject> namesake = parent.Find(TextMember(child, "Name"));
                   isNamed && namesake && namesake->Parent() == &parent) {
            // Find takes a path and could reach deeper, hence the test that the namesake is a
            // direct child.
            if (namesake->SiblingIndex() < includedCount) existing = namesake;
        }

        if (!existing) {
            SceneObject::Attach(BuildObject(child, parent.Layer()), &parent);
        } else if (child.contains("Include")) {
            Fail("an included object cannot include another template");
        } else {
            ApplyObject(child, *existing);
        }
    }
}

// The key is a type name with an optional "#" and number, which picks one of several components of
// that type. If the object has no such component, one is added.
void TemplateReader::ApplyComponent(const std::string& key, const Json& json, SceneObject& object) {
    const Step step(*this, key);
    // Without a "#", find gives npos and the minimum becomes the key's length, so the whole key is
    // the type name.
    const std::size_t mark = std::min(key.find('#'), key.size());
    const TypeInfo* type = TypeRegistry::Find(std::string_view(key).substr(0, mark));
    if (!type || !type->ToTracked || !type->Create) Fail("there is no such component");
    Expect(json.is_object(), "an object");

    // No "#" means the first component. Text that is no number becomes 0 and is refused below.
    int ordinal = mark < key.size() ? NumberText::ParseInt(key.substr(mark + 1)).value_or(0) : 1;
    if (ordinal < 1) Fail("expected a number from 1 up after the \"#\"");
    Component* component = nullptr;
    for (const auto& present : object.m_components) {
        // For an ordinal of 2, the first match lowers it to 1 and the second to 0, which is the
        // one taken. Further matches make it negative and change nothing.
        if (present->Type() == *type && --ordinal == 0) component = present.get();
    }
    // The place is stored as well, since the steps that led here are gone by the second pass.
    m_unread.push_back({component ? component : &object.AddComponent(*type), &json, Place()});
}

void TemplateReader::ReadComponent(const UnreadComponent& unread) {
    const Step step(*this, unread.Place);
    Component& component = *unread.Target;
    // ReadReference looks for paths from this object first, also for references inside an asset
    // written inline in a field.
    m_current = &component.Object();
    for (const auto& [name, value] : unread.Fields->items()) {
        // Set through the component itself, not as a field of its instance.
        if (name == "Enabled") {
            const Step enabledStep(*this, name);
            component.SetEnabled(ReadAs<bool>(value));
        } else {
            ReadField(name, value, component.Type(), component.m_instance);
        }
    }
}

std::shared_ptr<Asset> TemplateReader::LoadNamed(const std::string& path) {
    std::shared_ptr<Asset> asset;
    // A failure inside the other resource is reported again through Fail, which adds where this
    // file names it.
    try {
        asset = m_library.Load(path);
    } catch (const ResourceError& error) {
        Fail(error.what());
    }
    if (!asset) Fail(fmt::format("there is no resource \"{}\"", path));
    return asset;
}

// A "Type" in the JSON wins over the declared one, so a field can hold an asset of a more specific
// type.
std::shared_ptr<Asset> TemplateReader::ReadInlineAsset(const Json& json, const TypeInfo* declaredType) {
    const std::string typeName = TextMember(json, "Type");
    const TypeInfo* type = typeName.empty() ? declaredType : TypeRegistry::Find(typeName);
    if (!type || !type->ToAsset || !type->Create) {
        const Step step(*this, "Type");
        Fail(fmt::format("\"{}\" is not a type of asset", typeName));
    }
    const std::shared_ptr<void> instance = type->Create();
    for (const auto& [name, value] : json.items()) {
        if (name != "Type") ReadField(name, value, *type, instance.get());
    }
    // Shares ownership with the instance but points at its Asset part, so the instance is still
    // destroyed as the type it was created as.
    const std::shared_ptr<Asset> asset(instance, type->ToAsset(instance.get()));
    try {
        // Called after all fields are read, so the asset can rely on them.
        asset->OnLoaded();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return asset;
}

// Takes a path to a resource, an asset written inline, or null, which hands an empty pointer to
// SetAsset.
void TemplateReader::ReadAsset(const Json& json, const TypeInfo& type, void* pointer) {
    std::shared_ptr<Asset> asset;
    if (json.is_string()) {
        asset = LoadNamed(json.get<std::string>());
    } else if (!json.is_null()) {
        Expect(json.is_object(), "a resource path");
        asset = ReadInlineAsset(json, &type.Element());
    }
    if (!type.SetAsset(pointer, asset)) Fail(fmt::format("the resource is not a {}", type.Element().Name));
}

void TemplateReader::ReadReference(const Json& json, const TypeInfo& type, void* handle) {
    // Cleared before anything else, so that null in the JSON removes a target that came with an
    // included template.
    type.SetTarget(handle, nullptr);
    if (json.is_null()) return;
    if (!m_current) Fail("only a component can refer to an object");
    const auto path = ReadAs<std::string>(json);
    const Ref<SceneObject> object = Locate(*m_current, *m_root, path);
    if (!object) Fail(fmt::format("there is no object \"{}\"", path));

    // SetTarget refuses a target of the wrong type. The object itself is tried first, then its
    // components in order, and the first that fits is taken.
    if (type.SetTarget(handle, object.Get())) return;
    for (const auto& component : object->m_components) {
        if (type.SetTarget(handle, component.get())) return;
    }
    Fail(fmt::format("\"{}\" has no {}", path, type.Element().Name));
}

}  // namespace platform
