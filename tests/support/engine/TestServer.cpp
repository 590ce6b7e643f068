/*
 * Serves a folder over HTTP or HTTPS on the loopback address and misbehaves on request. Answer
 * passes each request to Note, which records it and takes the next claim queued for its name, and
 * then shapes status, headers and body by that claim. Tests queue claims and collect requests
 * while the library's threads are answering, so Claims and Requests are touched only under Lock.
 */
#include "support/engine/TestServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

namespace support {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::unique_ptr<httplib::Server> SelfSignedServer() {
    constexpr long kDay = 24L * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Points into the certificate, which keeps ownership: adding to it changes the subject in
    // place, and it must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback),
                               -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a day ago to a day ahead, so a small difference between clocks doesn't matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

class TestServer::Listener {
public:
    struct Claim {
        Misbehaviour How;
        // Counted down at each request. A start of 0 or less steps past the test for 0, so such a
        // claim stays until Behave clears it.
        int Times;
    };

    Listener(fs::path folder, std::unique_ptr<httplib::Server> server)
        : m_folder(std::move(folder)), m_server(std::move(server)) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        // The captured part of the path is the file name, relative to the folder. Each connection
        // carries one request.
        m_server->Get("/server/(.*)", answer).Post("/server/(.*)", answer).set_keep_alive_max_count(1);
        // Bound before the thread starts, so Port is set by the time the constructor returns.
        Port = m_server->bind_to_any_port(kLoopback);
        if (Port < 0) throw std::runtime_error("The test server found no free port");
        m_thread = std::jthread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::yield();
    }

    ~Listener() {
        // Set before stop, so that a stalled answer leaves its loop; otherwise joining the thread
        // could wait on it.
        m_isStopping = true;
        m_server->stop();
    }

    int Port = 0;
    std::mutex Lock;
    std::map<std::string, std::deque<Claim>> Claims;
    std::vector<Request> Requests;

private:
    Misbehaviour Note(const httplib::Request& request) {
        const std::scoped_lock lock(Lock);
        Requests.push_back({request.method, request.matches[1], request.get_header_value("Range"),
                            request.get_header_value("Content-Type"), request.body});
        // Claims for a name are used in order: with A for 2 requests and B for 1, the first two
        // get A, the third B, and the fourth a plain answer.
        std::deque<Claim>& claims = Claims[request.matches[1]];
        if (claims.empty()) return {};
        // Copied out first, as pop_front destroys the claim.
        const Misbehaviour how = claims.front().How;
        if (--claims.front().Times == 0) claims.pop_front();
        return how;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const Misbehaviour how = Note(request);
        // Left in place, the ranges would make the library slice every answer by itself.
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
        if (!how.RedirectsTo.empty()) return response.set_redirect(how.RedirectsTo);

        const fs::path file = m_folder / request.matches[1].str();
        const bool exists = fs::is_regular_file(file);
        const auto size = exists ? static_cast<std::int64_t>(fs::file_size(file)) : 0;
        const bool isPartial = !ranges.empty() && !how.IgnoresRange;
        // Only the first range counts, and only its start; a claim may move that start to answer
        // from the wrong place.
        const std::int64_t start = isPartial ? how.ResumesAt.value_or(ranges.front().first) : 0;
        // A claimed status wins over a missing file. For a file of 100 bytes, a range from 100
        // gets 416, one from 99 still gets its last byte.
        if (how.Status != 0 || !exists || (isPartial && start >= size)) {
            response.status = how.Status != 0 ? how.Status : exists ? 416 : 404;
            return response.set_content("<html>Something went wrong</html>", "text/html");
        }

        // One past the last byte, while Content-Range names the last byte itself: 100 bytes
        // resumed at 40 give "bytes 40-99/100" and a length of 60.
        const std::int64_t end = how.RangeEndsAt.value_or(size);
        response.status = isPartial ? 206 : 200;
        if (isPartial)
            response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", start, end - 1, size));
        const std::string length = how.ContentLength.value_or(std::to_string(end - start));
        // A claimed length may differ from what is sent; an empty one leaves the header out.
        if (!length.empty()) response.set_header("Content-Length", length);
        // The library calls this after Answer has returned, hence the copies of file, range and
        // claim.
        response.set_content_provider(
            "application/octet-stream", [=, this](std::size_t, httplib::DataSink& sink) {
                while (how.Stalls && !m_isStopping && sink.is_writable())
                    std::this_thread::sleep_for(kStallCheck);
                // DropsAt is a position in the file, not a count: starting at 40 and dropping at
                // 70 sends 30 bytes, whatever length was stated.
                if (!how.Stalls) Send(file, start, std::min(end, how.DropsAt.value_or(end)), how, sink);
                sink.done();
                return true;
            });
    }

    static void Send(const fs::path& file, std::int64_t from, std::int64_t to, const Misbehaviour& how,
                     httplib::DataSink& sink) {
        std::ifstream input(file, std::ios::binary);
        input.seekg(from);
        std::array<char, 64 * 1024> block;
        while (from < to) {
            const std::int64_t count = std::min<std::int64_t>(block.size(), to - from);
            input.read(block.data(), count);
            // Flips one bit in the first byte of each block, so the length stays right and only
            // the content is wrong. In 100,000 bytes sent, those at 0 and 65,536 change.
            if (how.ServesWrongBytes) block[0] ^= 1;
            // A failed write means the client has gone, so the rest isn't read.
            if (!sink.write(block.data(), static_cast<std::size_t>(count))) return;
            from += count;
        }
    }

    static constexpr std::chrono::milliseconds kStallCheck{10};

    fs::path m_folder;
    // Atomic, as the destructor sets it while answering threads read it.
    std::atomic<bool> m_isStopping = false;
    std::unique_ptr<httplib::Server> m_server;
    // Declared after the server so that it is destroyed, and thereby joined, before the server it
    // runs.
    std::jthread m_thread;
};

TestServer::TestServer(Transport transport) {
    ::setenv("no_proxy", kLoopback, 1);
    const bool isPlain = transport == Transport::Plain;
    m_listener = std::make_unique<Listener>(
        Folder(), isPlain ? std::make_unique<httplib::Server>() : SelfSignedServer());
    // Built after the listener, which is what picks the port.
    m_address = fmt::format("{}://{}:{}/server/", isPlain ? "http" : "https", kLoopback, m_listener->Port);
}

// Defined here because destroying the listener needs its complete type.
TestServer::~TestServer() = default;

void TestServer::Misbehave(const std::string& name, Misbehaviour how, int times) {
    const std::scoped_lock lock(m_listener->Lock);
    // Queued behind earlier claims for the same name, which are used up first.
    m_listener->Claims[name].push_back({std::move(how), times});
}

void TestServer::Behave() {
    const std::scoped_lock lock(m_listener->Lock);
    // Drops the claims only; requests noted so far stay to be taken.
    m_listener->Claims.clear();
}

std::vector<TestServer::Request> TestServer::TakeRequests() {
    const std::scoped_lock lock(m_listener->Lock);
    return std::exchange(m_listener->Requests, {});
}

// Empties the record as TakeRequests does, so the headers and bodies of these requests can't be
// asked for afterwards.
std::vector<std::string> TestServer::TakeRequestedNames() {
    std::vector<std::string> names;
    for (const Request& request : TakeRequests()) names.push_back(request.Name);
    return names;
}

}  // namespace support
