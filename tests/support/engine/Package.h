#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/bundles/BundleConfig.h"
#include "engine/resources/bundles/StreamConfig.h"
#include "engine/serialize/ObjectRef.h"

namespace support {

// Contents by file name.
using FileSet = std::map<std::string, std::string>;

std::string Md5Of(const std::string& bytes);
// The same files always give the same bytes, unless there is a password. Stored as they are, unless deflated.
std::string ZipOf(const FileSet& files, const std::string& password = {}, bool deflates = false);
// The archive with a directory that states this size for every entry, whatever it holds.
std::string WithStatedSize(std::string zip, std::uint32_t size);
// A save container with the record in it.
std::string ContainerOf(Kesmer::ConstObjectRef record);

// The build tool: one version of a package, written as a streaming folder or as the folder of a server.
class Package {
public:
    enum class Delivery { Shipped, Micro, OnDemand, BigOnDemand };

    static constexpr const char* kPassword = "4815162";

    explicit Package(int version);

    void AddFile(const std::string& fileName, const std::string& bytes,
                 int fileType = Kesmer::NormalFile::kPlain);
    // Each file becomes an asset of the bundle's folder, named as the file is up to its first dot.
    void AddBundle(const std::string& name, const FileSet& files, Delivery delivery = Delivery::Shipped,
                   std::vector<std::string> dependencies = {});
    // Packs the bundles added for it into the micro-client archive, which a later version may carry on.
    void SealMicroClient(FileSet extraFiles = {});

    // Replaces what the folder held. Only a server gets the micro client and the on-demand bundles.
    void WriteShipped(const std::filesystem::path& folder) const { Write(folder, false); }
    void WriteServer(const std::filesystem::path& folder) const { Write(folder, true); }

    Kesmer::StreamConfig Config;
    Kesmer::BundleConfig Map;

private:
    void Write(const std::filesystem::path& folder, bool isServer) const;
    void AddIndexFiles();

    FileSet m_files;
    FileSet m_serverFiles;
    FileSet m_microFiles;
    std::map<std::string, std::vector<std::string>> m_dependencies;
};

}  // namespace support
