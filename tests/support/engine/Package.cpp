/*
 * Builds package versions in memory and writes them out as folders. AddFile and AddBundle sort
 * contents into shipped files, server files and files waiting for the micro-client archive, and
 * record names and hashes in the two configs as they go. SealMicroClient turns the waiting files
 * into one archive. Write then completes a copy with the index files and the serialized config, in
 * that order, because the config has to list the index files too.
 */
#include "support/engine/Package.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <zip.h>

#include "engine/resources/files/FEPath.h"
#include "engine/resources/files/FSaveHandle.h"
#include "platform/core/text/Ascii.h"
#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"
#include "support/TemporaryFolder.h"

namespace support {

using namespace Kesmer;
namespace fs = std::filesystem;

std::string Md5Of(const std::string& bytes) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "file", bytes);
    return platform::Md5OfFile(folder.Path() / "file");
}

std::string ZipOf(const FileSet& files, const std::string& password, bool deflates) {
    // A fixed time keeps the clock out of the bytes; otherwise equal files would give a new hash
    // each second or so.
    constexpr std::time_t kFixedTime = 1'000'000'000;
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "file.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source only points at the bytes, and the final 0 leaves their ownership here. libzip
        // reads them in zip_close, so `files` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const auto index =
            static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8));
        zip_set_file_compression(archive, index, deflates ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, kFixedTime, 0);
        if (!password.empty()) zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str());
    }
    if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));
    return platform::ReadFile(file);
}

namespace {

// Reads a little-endian number, starting at its highest byte: 2E 01 at width 2 gives 0x01, then
// 0x01 << 8 | 0x2E = 302. The cast keeps bytes above 0x7F from turning negative and filling the
// upper bits.
std::uint32_t NumberAt(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t number = 0;
    for (int i = width - 1; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return number;
}

// Overwrites four bytes in place, lowest first, so the length of the archive and the offsets in it
// stay as they were.
void PutNumber(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(number >> (8 * i) & 0xFF);
}

}  // namespace

// The size stands in each entry of the central directory and in the local header that it points to.
std::string WithStatedSize(std::string zip, std::uint32_t size) {
    // Searched from the back, as the end record comes last and the same four bytes might also
    // occur inside an entry's data.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) throw std::runtime_error("no end of the directory");
    std::size_t entry = NumberAt(zip, end + 16, 4);
    for (std::uint32_t count = NumberAt(zip, end + 10, 2); count > 0; --count) {
        // Only the uncompressed size changes, in both headers. The compressed size stays true, so
        // a reader still finds where each entry's data ends.
        PutNumber(zip, entry + 24, size);
        PutNumber(zip, NumberAt(zip, entry + 42, 4) + 22, size);
        // A directory entry is 46 fixed bytes followed by name, extra field and comment. With a
        // name of 5 bytes and neither of the others, the next one begins 51 bytes on.
        entry +=
            46 + NumberAt(zip, entry + 28, 2) + NumberAt(zip, entry + 30, 2) + NumberAt(zip, entry + 32, 2);
    }
    return zip;
}

std::string ContainerOf(ConstObjectRef record) {
    const TemporaryFolder folder;
    // The handle works on a path, so the record takes a detour through a temporary file, which is
    // read back after Save.
    FSaveHandle handle = FSaveHandle::Create(folder.Path() / "file", FFilePath::FP_Abs, FOpenType::OT_Write);
    handle.PushObject(record);
    handle.Save();
    return platform::ReadFile(folder.Path() / "file");
}

Package::Package(int version) {
    Config.versionId = Map.versionId = version;
}

void Package::AddFile(const std::string& fileName, const std::string& bytes, int fileType) {
    m_files[fileName] = bytes;
    Config.fileDatas.push_back({FEPath::GetDirectoryName(fileName), fileName, fileType, Md5Of(bytes), ""});
}

void Package::AddBundle(const std::string& name, const FileSet& files, Delivery delivery,
                        std::vector<std::string> dependencies) {
    const std::string folderPath = FEPath::GetDirectoryName(name);
    BundleConfig::PathBundles& folder = Map.pathBundles[folderPath];
    folder.path = folderPath;
    for (const auto& [fileName, bytes] : files) {
        const std::string lowerName = platform::ToLower(fs::path(fileName).filename().string());
        // "UI/Menu.prefab.json" becomes "menu.prefab.json" and then "menu". A name without a dot
        // is kept whole. Files that differ only in case, folder or what follows the first dot
        // share one key, and the last of them in name order holds it.
        const std::string asset = lowerName.substr(0, lowerName.find('.'));
        folder.fileBundles[asset] = {name, asset, false};
    }
    m_dependencies[name] = std::move(dependencies);

    const std::string fileName = "FAssetbundle/" + name;
    const std::string bytes = ZipOf(files);
    if (delivery == Delivery::Shipped) return AddFile(fileName, bytes);
    if (delivery == Delivery::Micro) {
        // No file record or hash is made for the bundle itself; its bytes wait in m_microFiles
        // until SealMicroClient packs them.
        Config.microsFiles.push_back(name);
        m_microFiles[fileName] = bytes;
        return;
    }
    // The config lists the bundle under "FAssetbundle/" while its bytes go to the server under
    // "NETAssetbundle/", so a shipped folder has the record without the file.
    Config.fileDatas.push_back({"", fileName, 1, Md5Of(bytes), ""});
    m_serverFiles["NETAssetbundle/" + name] = bytes;
    if (delivery == Delivery::OnDemand) {
        // Made with the first such bundle, so AddBundle leaves the pointer as it was in a package
        // that has none.
        if (!Config.NetConfig) Config.NetConfig = std::make_shared<NetFileConfig>();
        Config.NetConfig->Files.push_back(name);
    } else {
        if (!Config.BigNetConfig) Config.BigNetConfig = std::make_shared<BigNetConfig>();
        Config.BigNetConfig->Files.push_back({name});
    }
}

void Package::SealMicroClient(FileSet extraFiles) {
    // Inserting into a map keeps what is there: where an extra file has the name of a micro
    // bundle, the extra file wins.
    extraFiles.insert(m_microFiles.begin(), m_microFiles.end());
    const std::string& archive = m_serverFiles["MicroBundle.zip"] = ZipOf(extraFiles, kPassword);
    Config.microMD5 = Md5Of(archive);
    // Whole kilobytes, rounded down: 2,500 bytes count as 2.
    Config.zipSize = std::ssize(archive) / 1024;
}

void Package::Write(const fs::path& folder, bool isServer) const {
    // AddIndexFiles appends records to the config. Done on a copy, a second write doesn't list the
    // index files twice.
    Package whole = *this;
    whole.AddIndexFiles();
    whole.m_files["FStreamingAssets"] = ContainerOf(whole.Config);
    if (isServer) whole.m_files.insert(m_serverFiles.begin(), m_serverFiles.end());
    fs::remove_all(folder);
    for (const auto& [name, bytes] : whole.m_files) WriteFile(folder / name, bytes);
}

void Package::AddIndexFiles() {
    // Every bundle that an update may have replaced is to be taken from the writable folder.
    LegacyPackFile legacy;
    std::vector<std::string> lists;
    for (const auto& [name, used] : m_dependencies) {
        if (m_files.contains("FAssetbundle/" + name)) legacy.Bundles[name] = 0;
        // A bundle "ui" that needs "font" gives "ui": ["font"], which is valid JSON because fmt
        // quotes strings inside a range by itself.
        lists.push_back(fmt::format("{:?}: {}", name, used));
    }
    const std::string manifest =
        fmt::format(R"({{"Type": "AssetBundleManifest", "Dependencies": {{{}}}}})", fmt::join(lists, ","));
    AddFile("FAssetbundle/FAssetbundle", ZipOf({{"AssetBundleManifest.asset.json", manifest}}));
    AddFile("FAssetbundle/Cache_File", ContainerOf(legacy));
    AddFile("FAssetbundle/MyAssetbundleConfig", ContainerOf(Map));
}

}  // namespace support
