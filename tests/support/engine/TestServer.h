#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace support {

// How an answer departs from a correct one.
struct Misbehaviour {
    // Answers with this status and an error page.
    int Status = 0;
    std::string RedirectsTo;
    bool IgnoresRange = false;
    // Answers 206, but from this byte on instead of the one asked for.
    std::optional<std::int64_t> ResumesAt;
    // Answers 206 with a range that ends before this byte, and says so.
    std::optional<std::int64_t> RangeEndsAt;
    // Closes the connection when it has come to this byte of the file.
    std::optional<std::int64_t> DropsAt;
    // Sends the headers and then nothing, until the client gives up.
    bool Stalls = false;
    bool ServesWrongBytes = false;
    // In place of the true one; "" leaves the header out.
    std::optional<std::string> ContentLength;
};

// A real HTTP server on a free loopback port. It serves a folder, honours "Range", and misbehaves on request.
class TestServer {
public:
    // `SelfSigned` is https with a certificate that is right in all but its issuer.
    enum class Transport { Plain, SelfSigned };

    struct Request {
        std::string Method;
        // Below `Address`.
        std::string Name;
        std::string Range;
        std::string ContentType;
        std::string Body;
    };

    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit TestServer(Transport transport = Transport::Plain);
    ~TestServer();

    // Ends in a slash.
    const std::string& Address() const { return m_address; }
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    // For the next `times` requests of that name, after those that earlier calls have claimed.
    void Misbehave(const std::string& name, Misbehaviour how, int times = 1);
    void Behave();

    // Those since the last take.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakeRequestedNames();

private:
    class Listener;

    TemporaryFolder m_folder;
    std::unique_ptr<Listener> m_listener;
    std::string m_address;
};

}  // namespace support
