#include "engine/resources/download/WebDownloader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/download/FDownloader.h"
#include "engine/runtime/timers/Timer_Coroutine.h"
#include "platform/core/NumberText.h"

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
    if (!length || *length < 0 || *length > std::numeric_limits<std::int64_t>::max() - offset) {
        throw std::runtime_error("Content-Length无效:" + *header);
    }
    return offset + *length;
}

template <class Step>
void FailOnException(FDownloader& downloader, Step step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        downloader.SetError(error.what());
    }
}

}  // namespace

void WebDownloader::Send(DownCall callBack) {
    Timer_Coroutine::SetTimer(SendDownloader(this, std::move(callBack)));
}

// A `Clear` destroys the back end, which may happen during any wait.
Routine WebDownloader::SendDownloader(Ref<WebDownloader> self, DownCall callBack) {
    const std::shared_ptr<FDownloader> downloader = self->mDownloader->shared_from_this();
    FailOnException(*downloader, [&] { self->StartRequest(); });
    do {
        co_await NextFrame();
    } while (self && self->IsInFlight() && !self->m_hasAnswer);

    const float interval = downloader->TotalLength() > kLargeResource ? kLargePollInterval : kPollInterval;
    while (self && self->IsInFlight()) co_await WaitSeconds(interval);
    if (!self) co_return;

    if (self->m_request) FailOnException(*downloader, [&] { self->Conclude(); });
    self->Close();
    callBack(*downloader);
}

void WebDownloader::StartRequest() {
    mDownloader->CreateStream();
    HttpOptions options{.Url = mDownloader->URL,
                        .Method = mDownloader->Method,
                        .TimeoutSeconds = std::max(mDownloader->Timeout, 0),
                        .Headers = {"Content-Type: " + mDownloader->ContentType()},
                        .Body = mDownloader->RequestBytes,
                        .OnHeaders = [this](const HttpRequest& request) { BeginAnswer(request); },
                        .OnData = [this](std::string_view chunk) { mDownloader->WriteStream(chunk); }};
    if (const std::int64_t start = mDownloader->GetBreakStreamCount(); start > 0) {
        options.Headers.push_back(fmt::format("Range: bytes={}-", start));
    }
    m_hasAnswer = false;
    m_request = std::make_unique<HttpRequest>(std::move(options));
}

void WebDownloader::BeginAnswer(const HttpRequest& request) {
    m_hasAnswer = true;
    const bool continues = request.Status() == kPartialContent;
    const std::int64_t offset = continues ? mDownloader->GetBreakStreamCount() : 0;
    const std::optional<std::string> range = request.Header("Content-Range");
    if (continues && range && !range->starts_with(fmt::format("bytes {}-", offset))) {
        mDownloader->DiscardStream();
        throw std::runtime_error("Content-Range无效:" + *range);
    }
    mDownloader->BeginBody(offset, TotalLengthOf(request, offset));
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
