#include "engine/resources/bundles/StreamConfig.h"

namespace Kesmer {

using namespace platform;

void NormalFile::Describe(TypeBuilder<NormalFile>& type) {
    type.Field("path", &NormalFile::path)
        .Field("fileName", &NormalFile::fileName)
        .Field("FileType", &NormalFile::FileType)
        .Field("md5", &NormalFile::md5)
        .Field("resType", &NormalFile::resType);
}

void DigestIndex::FillIfEmpty(const std::vector<NormalFile>& files) {
    if (!m_digests.empty()) return;
    for (const NormalFile& file : files) m_digests[file.fileName] = file.md5;
}

std::string DigestIndex::Find(const std::string& fileName) const {
    const auto found = m_digests.find(fileName);
    return found == m_digests.end() ? "" : found->second;
}

void NetFileConfig::Describe(TypeBuilder<NetFileConfig>& type) {
    type.Field("VersionId", &NetFileConfig::VersionId)
        .Field("Files", &NetFileConfig::Files)
        .Field("StreamFiles", &NetFileConfig::StreamFiles);
}

std::string NetFileConfig::GetMd5(const std::string& fileName) {
    m_NormalFiles.FillIfEmpty(StreamFiles);
    return m_NormalFiles.Find(fileName);
}

void BigNetConfig::FileData::Describe(TypeBuilder<FileData>& type) {
    type.Field("fileName", &FileData::fileName);
}

void BigNetConfig::Describe(TypeBuilder<BigNetConfig>& type) {
    type.Field("Files", &BigNetConfig::Files);
}

void StreamConfig::Describe(TypeBuilder<StreamConfig>& type) {
    type.Field("IsOverWrite", &StreamConfig::IsOverWrite)
        .Field("IsBackDownMicro", &StreamConfig::IsBackDownMicro)
        .Field("versionId", &StreamConfig::versionId)
        .Field("microMD5", &StreamConfig::microMD5)
        .Field("IsCache", &StreamConfig::IsCache)
        .Field("DelectZip", &StreamConfig::DelectZip)
        .Field("zipSize", &StreamConfig::zipSize)
        .Field("microsFiles", &StreamConfig::microsFiles)
        .Field("fileDatas", &StreamConfig::fileDatas)
        .Field("NetConfig", &StreamConfig::NetConfig)
        .Field("BigNetConfig", &StreamConfig::BigNetConfig);
}

std::string StreamConfig::GetMd5(const std::string& fileName) {
    Init();
    return mFileDic.Find(fileName);
}

}  // namespace Kesmer
