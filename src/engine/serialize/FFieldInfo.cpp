/*
 * Reads and stores the value of one node, straight through the member's description or, with
 * `IsCom` set, through an accessor that is kept after its first use.
 */
#include "engine/serialize/FFieldInfo.h"

namespace Kesmer {

FFieldInfo& FFieldInfo::AddPart() {
    // Each part has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    return *m_parts.emplace_back(std::make_unique<FFieldInfo>());
}

std::shared_ptr<const void> FFieldInfo::GetVlaue(const void* obj) const {
    // A node without a member yields `obj` itself, unowned, so the caller must keep it alive.
    if (!Info && !proInfo) return {std::shared_ptr<void>(), obj};
    if (IsCom) return _CreateAccessor().GetValue(obj);
    return IsField ? GetMember(*Info, obj) : GetMember(*proInfo, obj);
}

void FFieldInfo::SetValue(void* main, const void* obj) const {
    if (!Info && !proInfo) return;
    if (IsCom) return _CreateAccessor().SetValue(main, obj);
    return IsField ? SetMember(*Info, main, obj) : SetMember(*proInfo, main, obj);
}

const INamedMemberAccessor& FFieldInfo::_CreateAccessor() const {
    if (mProAccessor) return *mProAccessor;
    if (IsField) {
        mProAccessor = std::make_unique<PropertyAccessor<platform::FieldInfo>>(*Info);
    } else {
        mProAccessor = std::make_unique<PropertyAccessor<platform::PropertyInfo>>(*proInfo);
    }
    return *mProAccessor;
}

}  // namespace Kesmer
