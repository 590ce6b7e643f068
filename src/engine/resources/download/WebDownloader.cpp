/*
 * Runs an HTTP request for a downloader as a coroutine that polls until the request is done.
 * StartRequest opens the staging stream and asks for the part it lacks, the request's callbacks
 * feed headers and data to the downloader, and Conclude judges the outcome. Runtime errors thrown
 * while starting or concluding become the downloader's error text. The callback comes last, after
 * the request has been closed.
 */
#include "engine/resources/download/WebDownloader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/download/FDownloader.h"
#include "engine/runtime/timers/Timer_Coroutine.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr int kPartialContent = 206;
constexpr std::int64_t kLargeResource = 5'000'000;
constexpr float kLargePollInterval = 1;
constexpr float kPollInterval = 0.1f;

// 0 when the answer does not tell.
std::int64_t TotalLengthOf(const HttpRequest& request, std::int64_t offset) {
    const std::optional<std::string> header = request.Header("Content-Length");
    if (!header) return 0;
    const std::optional<std::int64_t> length = NumberText::ParseLong(*header);
    // Subtracting the offset from the maximum keeps the sums below from overflowing.
    if (!length || *length < 0 || *length > std::numeric_limits<std::int64_t>::max() - offset) {
        throw std::runtime_error("Content-Length无效:" + *header);
    }
    // A partial answer may stop short of the end, as in "bytes 600-999/2000".
    const std::string range = request.Header("Content-Range").value_or("");
    const std::size_t slash = range.rfind('/');
    // With offset 600 and a length of 400, a 206 answer with "bytes 600-999/2000" gives 2000;
    // without a readable total after the slash it is 600 + 400 = 1000.
    if (request.Status() != kPartialContent || slash == std::string::npos) return offset + *length;
    return NumberText::ParseLong(range.substr(slash + 1)).value_or(offset + *length);
}

// The text of what `step` throws, if it does.
template <class Step>
std::optional<std::string> FailureOf(Step step) {
    // File system failures are caught here too, since std::system_error is a std::runtime_error; a
    // std::logic_error passes through.
    try {
        step();
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace

// Passes a successful answer on to the staging stream as it arrives. What it throws ends the request.
class WebDownloader::MyWebDownloadHandler {
public:
    explicit MyWebDownloadHandler(FDownloader& downloader) : mDownloader(&downloader) {}

    void ReceiveHeaders(const HttpRequest& request) const {
        const bool continues = request.Status() == kPartialContent;
        const std::int64_t offset = continues ? mDownloader->GetBreakStreamCount() : 0;
        const std::optional<std::string> range = request.Header("Content-Range");
        // Writing a part that starts elsewhere would corrupt the staged bytes. An answer without
        // the header is taken to start at the offset.
        if (continues && range && !range->starts_with(fmt::format("bytes {}-", offset))) {
            mDownloader->DiscardStream();
            throw std::runtime_error("Content-Range无效:" + *range);
        }
        mDownloader->BeginBody(offset, TotalLengthOf(request, offset));
    }

    void ReceiveData(std::string_view chunk) const {
        if (chunk.empty()) throw std::runtime_error("下载已中止");
        mDownloader->WriteStream(chunk);
    }

private:
    FDownloader* mDownloader;
};

void WebDownloader::Send(DownCall callBack) {
    Timer_Coroutine::SetTimer(SendDownloader(this, std::move(callBack)));
}

// A `Clear` destroys the back end, which may happen during any wait.
Routine WebDownloader::SendDownloader(Ref<WebDownloader> self, DownCall callBack) {
    // Keeps the downloader alive for the callback, while `self` may turn null during a wait and
    // has to be tested again afterwards.
    const std::shared_ptr<FDownloader> downloader = self->mDownloader->shared_from_this();
    // Held back until the callback, since a downloader that has failed may be sent again.
    std::optional<std::string> failure = FailureOf([&] { self->StartRequest(); });
    // Waits at least one frame, so a request that fails at once still reports after Send has
    // returned.
    do {
        co_await NextFrame();
    } while (self && self->IsInFlight() && !self->m_hasAnswer);

    // Chosen after the wait for the headers, which bring the total: 5,000,000 bytes still poll
    // every 0.1 seconds, one byte more makes it 1 second.
    const float interval = downloader->TotalLength() > kLargeResource ? kLargePollInterval : kPollInterval;
    while (self && self->IsInFlight()) co_await WaitSeconds(interval);
    if (!self) co_return;

    if (!failure) failure = FailureOf([&] { self->Conclude(); });
    if (failure) downloader->SetError(*failure);
    // Closed first because the callback may call Send, which makes a new request, or Clear, which
    // destroys `self`.
    self->Close();
    callBack(*downloader);
}

void WebDownloader::StartRequest() {
    mDownloader->CreateStream();
    HttpOptions options{.Url = mDownloader->URL,
                        .Method = mDownloader->Method,
                        .TimeoutSeconds = std::max(mDownloader->Timeout, 0),
                        .Headers = {"Content-Type: " + mDownloader->ContentType()},
                        .Body = mDownloader->RequestBytes};
    const MyWebDownloadHandler handler(*mDownloader);
    options.OnHeaders = [this, handler](const HttpRequest& request) {
        m_hasAnswer = true;
        handler.ReceiveHeaders(request);
    };
    options.OnData = [handler](std::string_view chunk) { handler.ReceiveData(chunk); };
    // CreateStream must have run by now, since the stream's position decides the range: a position
    // of 600 asks for "bytes=600-".
    if (const std::int64_t start = mDownloader->GetBreakStreamCount(); start > 0) {
        options.Headers.push_back(fmt::format("Range: bytes={}-", start));
    }
    m_hasAnswer = false;
    m_request = std::make_unique<HttpRequest>(std::move(options));
}

void WebDownloader::Conclude() {
    if (!m_request->Error().empty()) {
        mDownloader->ExceptionCode(m_request->Status());
        mDownloader->SetError(m_request->Error());
    } else if (mDownloader->TotalLength() != mDownloader->DowningLength()) {
        mDownloader->SetError(fmt::format("下载异常大小对不上:{}!={}", mDownloader->DowningLength(),
                                          mDownloader->TotalLength()));
    } else {
        mDownloader->HandleStream();
    }
}

}  // namespace Kesmer
