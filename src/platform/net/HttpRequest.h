#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routines/Task.h"

namespace platform {

class HttpRequest;

// The path in "file://<path>", or in "jar:file://<path>" as Android spells it; nothing for another address.
std::optional<std::string> PathOfFileAddress(std::string_view address);

struct HttpOptions {
    std::string Url;
    std::string Method = "GET";
    // Makes `Url` the address of a local file: "file://" and its plain path. Otherwise only http and https
    // are spoken, so that neither a setting nor a redirect can point a request at the disk.
    bool IsLocalFile = false;
    // For the whole request; 0 waits for ever.
    int TimeoutSeconds = 0;
    // Each as "Name: value".
    std::vector<std::string> Headers;
    std::optional<std::string> Body;

    // Without `OnData`, the most of a body that is kept in memory. An answer that says or turns out to be
    // longer is not read further and fails with an error that says so.
    std::int64_t MostBodyBytes = std::int64_t{16} << 20;

    // Neither is called for an answer that is not a success, whose body is dropped. What they throw ends the
    // request and becomes its error. No chunk is empty. Without `OnData` the body is kept in memory.
    std::function<void(const HttpRequest& request)> OnHeaders;
    std::function<void(std::string_view chunk)> OnData;
};

// One request, under way from its construction and abandoned by its destruction. It advances, and calls back,
// in the `Services` phase of each frame. Redirects are followed and certificates are checked.
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return m_options.Url; }

    bool IsDone() const { return m_isDone; }
    // Waits at least one frame.
    Routine WaitUntilDone() const;

    // Empty after a success. Any status outside 200 to 299 is an error.
    const std::string& Error() const { return m_error; }
    // 0 until a server has answered, and for a local file.
    int Status() const;
    // The name in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
    const std::string& Body() const { return m_body; }

private:
    class Pump;
    struct Transfer;

    void Configure();
    bool IsSuccessStatus() const;
    void ReceiveHeader(std::string_view line);
    void ReceiveData(std::string_view chunk);
    [[noreturn]] void RefuseLongBody() const;
    void Finish(int result);

    HttpOptions m_options;
    std::unique_ptr<Transfer> m_transfer;
    std::map<std::string, std::string> m_headers;
    std::string m_body;
    std::string m_error;
    bool m_isDone = false;
};

}  // namespace platform
