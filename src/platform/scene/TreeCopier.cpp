/*
 * Copies a tree in two passes. The first builds the objects and assigns component fields as they
 * are, noting in `m_copyOf` which copy belongs to which original. The second walks those fields
 * and replaces what still leads to the original.
 */
#include "platform/scene/TreeCopier.h"

#include "platform/scene/Component.h"

namespace platform {

std::unique_ptr<SceneObject> TreeCopier::Copy(const SceneObject& original) {
    TreeCopier copier;
    std::unique_ptr<SceneObject> copy = copier.CopyObject(original);
    // This must wait until the whole tree is copied, since a field in the first child may refer to
    // an object in the last.
    for (Component* component : copier.m_components)
        copier.Separate(component->Type(), component->m_instance);
    return copy;
}

std::unique_ptr<SceneObject> TreeCopier::CopyObject(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original.m_name));
    copy->m_layer = original.m_layer;
    copy->m_isActiveSelf = original.m_isActiveSelf;
    copy->m_localPosition = original.m_localPosition;
    copy->m_localRotation = original.m_localRotation;
    copy->m_localScale = original.m_localScale;
    m_copyOf[&original] = copy.get();
    for (const auto& component : original.m_components) CopyComponent(*component, *copy);
    for (const auto& child : original.m_children) SceneObject::Attach(CopyObject(*child), copy.get());
    return copy;
}

void TreeCopier::CopyComponent(const Component& original, SceneObject& owner) {
    Component& copy = owner.AddComponent(original.Type());
    copy.m_isEnabled = original.m_isEnabled;
    for (const FieldInfo& field : original.Type().Fields) {
        // After this plain assignment, pointer fields may still share their record with the
        // original, and references still name the original's targets.
        field.Type().Assign(field.Address(copy.m_instance), field.In(original.m_instance));
    }
    m_copyOf[&original] = &copy;
    m_components.push_back(&copy);
}

void TreeCopier::Separate(const TypeInfo& type, void* value) const {
    if (type.Kind == TypeKind::Record) {
        for (const FieldInfo& field : type.Fields) Separate(field.Type(), field.Address(value));
    } else if (type.ForEach) {
        type.ForEach(value, [&](const void*, void* element) { Separate(type.Element(), element); });
    } else if (type.Kind == TypeKind::Pointer && type.Pointee(value)) {
        // The new record is separated in turn before it is put in place, so nested pointers and
        // references are handled too. A null pointer stays null.
        const std::shared_ptr<void> record = type.Element().Create();
        type.Element().Assign(record.get(), type.Pointee(value));
        Separate(type.Element(), record.get());
        type.SetPointee(value, record);
    } else if (type.Kind == TypeKind::Reference) {
        const auto copy = m_copyOf.find(type.Target(value));
        // A target that is not in the map, such as an object outside the tree, is kept as it is.
        if (copy != m_copyOf.end()) type.SetTarget(value, copy->second);
    }
}

}  // namespace platform
