/*
 * Names the fields that belong to the two install records and answers whether an on-demand bundle
 * is present, noting those that are not.
 */
#include "engine/resources/bundles/InstallRecords.h"

namespace Kesmer {

using namespace platform;

void ZefraApp::Describe(TypeBuilder<ZefraApp>& type) {
    type.Field("appTimes", &ZefraApp::appTimes).Field("microMD5", &ZefraApp::microMD5);
}

void DynamicDown::Describe(TypeBuilder<DynamicDown>& type) {
    type.Field("VersionId", &DynamicDown::VersionId)
        .Field("OverDown", &DynamicDown::OverDown)
        .Field("DownFiles", &DynamicDown::DownFiles);
}

void DynamicDown::Clear() {
    VersionId = 0;
    OverDown = false;
    DownFiles.clear();
    // Without this, FileMap would go on answering from the old DownFiles.
    _FileMap.reset();
    _PreDowns.clear();
}

bool DynamicDown::IsAndDown(const std::string& fileName) {
    if (OverDown || FileMap().contains(fileName)) return true;
    // Being a set, it notes a name once however often it is asked for.
    _PreDowns.insert(fileName);
    return false;
}

const std::set<std::string>& DynamicDown::FileMap() {
    if (!_FileMap) _FileMap.emplace(DownFiles.begin(), DownFiles.end());
    return *_FileMap;
}

}  // namespace Kesmer
