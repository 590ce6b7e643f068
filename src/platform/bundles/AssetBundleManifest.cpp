#include "platform/bundles/AssetBundleManifest.h"

#include <set>

namespace platform {

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
    type.Field("Dependencies", &AssetBundleManifest::Dependencies);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> ordered;
    std::set<std::string> seen{bundle};
    const auto visit = [&](const auto& self, const std::string& user) -> void {
        const auto direct = Dependencies.find(user);
        if (direct == Dependencies.end()) return;
        for (const std::string& used : direct->second) {
            if (!seen.insert(used).second) continue;
            self(self, used);
            ordered.push_back(used);
        }
    };
    visit(visit, bundle);
    return ordered;
}

}  // namespace platform
