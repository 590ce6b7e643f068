/*
 * Carries out requests for web addresses and local files with libcurl, all sharing one multi
 * handle. The constructor sets the address, configures an easy handle and adds it; Pump then
 * advances the transfers once a frame, during which Deliver passes headers and data to the
 * request. When a transfer ends, Pump finds its request by the stored pointer and calls Finish. A
 * request must therefore stay at the same address in memory while it lives.
 */
#include "platform/net/HttpRequest.h"

#include <array>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/core/text/Ascii.h"
#include "platform/core/text/NumberText.h"
#include "platform/scene/Frame.h"

namespace platform {
namespace {

constexpr long kReceiveBuffer = 128 * 1024;
constexpr long kMostRedirects = 10;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class Handle>
Handle* Made(Handle* handle) {
    if (!handle) throw std::bad_alloc();
    return handle;
}

bool SetAddress(CURLU* address, const HttpOptions& options) {
    const auto set = [address](CURLUPart part, const char* text) {
        return curl_url_set(address, part, text, CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK;
    };
    if (!options.IsLocalFile) return set(CURLUPART_URL, options.Url.c_str());
    const std::optional<std::string> path = PathOfFileAddress(options.Url);
    // The path is set as a part of its own and encoded, so a ? or # in a file name does not start
    // a query or fragment. The first call only supplies the scheme.
    return path && set(CURLUPART_URL, "file:///.") && set(CURLUPART_PATH, path->c_str());
}

}  // namespace

std::optional<std::string> PathOfFileAddress(std::string_view address) {
    for (const std::string_view scheme : {"file://", "jar:file://"}) {
        if (address.starts_with(scheme)) return std::string(address.substr(scheme.size()));
    }
    return std::nullopt;
}

// Advances every request of the runtime once a frame.
class HttpRequest::Pump : public Tracked {
public:
    Pump() { Frame::On(FramePhase::Services).Add({this, &Pump::Advance}); }

    // Shared with the requests, which may outlive the runtime's slots.
    std::shared_ptr<CURLM> Multi{Made(curl_multi_init()), &curl_multi_cleanup};

private:
    void Advance() {
        int remaining = 0;
        // OnHeaders and OnData run inside this call, so they must not destroy a request: libcurl
        // refuses to remove a handle from within a callback.
        curl_multi_perform(Multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(Multi.get(), &remaining)) {
            void* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            static_cast<HttpRequest*>(request)->Finish(message->data.result);
        }
    }
};

struct HttpRequest::Transfer {
    // The easy handle must leave the multi handle before its cleanup. Members then go in reverse
    // order, so Easy, declared last, is gone before the address, headers and error buffer that it
    // points to.
    ~Transfer() { curl_multi_remove_handle(Multi.get(), Easy.get()); }

    // No exception may cross the C library; a wrong count makes it give the transfer up.
    template <void (HttpRequest::*Receive)(std::string_view)>
    static std::size_t Deliver(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& request = *static_cast<HttpRequest*>(target);
        try {
            (request.*Receive)({bytes, count});
            return count;
        } catch (const std::exception& error) {
            // Finish keeps a text that is already set, so this one wins over libcurl's general
            // write error.
            request.m_error = error.what();
            return CURL_WRITEFUNC_ERROR;
        } catch (...) {
            request.m_error = "a failure of unknown kind";
            return CURL_WRITEFUNC_ERROR;
        }
    }

    std::shared_ptr<CURLM> Multi = Runtime::Slot<Pump>().Multi;
    std::unique_ptr<CURLU, Releaser<&curl_url_cleanup>> Address{Made(curl_url())};
    std::unique_ptr<curl_slist, Releaser<&curl_slist_free_all>> Headers;
    std::array<char, CURL_ERROR_SIZE> ErrorText{};
    std::unique_ptr<CURL, Releaser<&curl_easy_cleanup>> Easy{Made(curl_easy_init())};
};

HttpRequest::HttpRequest(HttpOptions options)
    : m_options(std::move(options)), m_transfer(std::make_unique<Transfer>()) {
    // A bad address does not throw: the request is done at once, with an error text.
    if (!SetAddress(m_transfer->Address.get(), m_options)) {
        Finish(CURLE_URL_MALFORMAT);
        return;
    }
    Configure();
    if (curl_multi_add_handle(m_transfer->Multi.get(), m_transfer->Easy.get()) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    }
}

HttpRequest::~HttpRequest() = default;

Routine HttpRequest::WaitUntilDone() const {
    // Waits for at least one frame, even when the request is done already.
    do {
        co_await NextFrame();
    } while (!m_isDone);
}

int HttpRequest::Status() const {
    long status = 0;
    curl_easy_getinfo(m_transfer->Easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto found = m_headers.find(ToLower(name));
    return found == m_headers.end() ? std::nullopt : std::optional(found->second);
}

void HttpRequest::Configure() {
    const auto set = [this](CURLoption option, auto value) {
        curl_easy_setopt(m_transfer->Easy.get(), option, value);
    };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_CURLU, m_transfer->Address.get());
    set(CURLOPT_PROTOCOLS_STR, m_options.IsLocalFile ? "file" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, static_cast<long>(m_options.TimeoutSeconds));
    set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
    set(CURLOPT_ERRORBUFFER, m_transfer->ErrorText.data());
    set(CURLOPT_HEADERFUNCTION, &Transfer::Deliver<&HttpRequest::ReceiveHeader>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::Deliver<&HttpRequest::ReceiveData>);
    set(CURLOPT_WRITEDATA, this);

    set(CURLOPT_CUSTOMREQUEST, m_options.Method.c_str());
    // A POST without a body sends an empty one. libcurl does not copy these bytes, so they must
    // stay unchanged in m_options during the transfer. The custom method above still names the
    // request, so a PUT with a body remains a PUT.
    if (m_options.Body || m_options.Method == "POST") {
        set(CURLOPT_POSTFIELDSIZE_LARGE,
            static_cast<curl_off_t>(m_options.Body ? m_options.Body->size() : 0));
        set(CURLOPT_POSTFIELDS, m_options.Body ? m_options.Body->data() : "");
    }
    auto& headers = m_transfer->Headers;
    for (const std::string& header : m_options.Headers) {
        // Appending returns the head of the list, usually the same one. Without the release, reset
        // would free the list that has just grown.
        headers.reset(Made(curl_slist_append(headers.release(), header.c_str())));
    }
    set(CURLOPT_HTTPHEADER, headers.get());
}

bool HttpRequest::IsSuccessStatus() const {
    // A file has no status and counts as success here; otherwise 204 / 100 gives 2 and passes,
    // while 404 / 100 gives 4.
    return m_options.IsLocalFile || Status() / 100 == 2;
}

void HttpRequest::ReceiveHeader(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
        // The answer after a redirect.
        m_headers.clear();
    } else if (colon != std::string_view::npos) {
        m_headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    } else if (Trim(line).empty() && IsSuccessStatus()) {
        // The blank line ends the headers. Checking the announced length here refuses a long body
        // before it is received; ReceiveData counts too, as the length may be absent.
        const std::optional<std::int64_t> length =
            NumberText::ParseLong(Header("Content-Length").value_or(""));
        if (!m_options.OnData && length && *length > m_options.MostBodyBytes) RefuseLongBody();
        // The callback is emptied before it runs, so it runs once at most.
        if (m_options.OnHeaders) std::exchange(m_options.OnHeaders, nullptr)(*this);
    }
}

void HttpRequest::ReceiveData(std::string_view chunk) {
    if (chunk.empty() || !IsSuccessStatus()) return;
    // With OnData nothing is stored and no limit applies. Otherwise, with 8 bytes held and 10
    // allowed, a chunk of 2 is added and one of 3 refused.
    if (m_options.OnData) {
        m_options.OnData(chunk);
    } else if (std::ssize(m_body) + std::ssize(chunk) > m_options.MostBodyBytes) {
        RefuseLongBody();
    } else {
        m_body += chunk;
    }
}

void HttpRequest::RefuseLongBody() const {
    throw std::runtime_error(
        fmt::format("the answer is longer than the {} bytes allowed", m_options.MostBodyBytes));
}

void HttpRequest::Finish(int result) {
    m_isDone = true;
    // The most precise cause wins: an exception from Deliver, then libcurl's detailed text, then
    // its general one. A completed transfer can still fail by its status, as "HTTP 404".
    if (!m_error.empty()) return;
    if (result != CURLE_OK) {
        m_error = m_transfer->ErrorText.data();
        if (m_error.empty()) m_error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (!IsSuccessStatus()) {
        m_error = fmt::format("HTTP {}", Status());
    }
}

}  // namespace platform
