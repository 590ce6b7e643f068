/*
 * Feeds a file block by block through an OpenSSL digest context and writes the result out as
 * hexadecimal text.
 */
#include "platform/storage/Md5.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/storage/FileDescriptor.h"

namespace platform {

std::string Md5OfFile(const std::filesystem::path& file) {
    const auto require = [&](bool hasWorked) {
        if (!hasWorked) throw std::runtime_error("Cannot take the digest of " + file.string());
    };
    // Owned here so that it is also freed when reading the file throws halfway.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    require(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1);

    FileDescriptor(file, O_RDONLY).Stream([&](std::string_view block) {
        require(EVP_DigestUpdate(context.get(), block.data(), block.size()) == 1);
    });

    std::array<unsigned char, 16> digest{};
    require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) == 1);
    // The format applies to each byte, and its padding keeps the length fixed: a byte of 10
    // becomes "0a", so 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
