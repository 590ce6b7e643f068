/*
 * Carries a request from Send to success or failure and owns the stream in which its body is
 * staged. The back end drives it: CreateStream first, then BeginBody with the headers, WriteStream
 * for the data, and HandleStream to publish the result, or SetError. Unless DiscardStream has
 * dropped it, the stream outlives a failed attempt, so the next Send can go on from its position.
 * The list of live downloaders holds a reference from CreateWebDown until Clear.
 */
#include "engine/resources/download/FDownloader.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/resources/download/WebDownloader.h"
#include "engine/resources/files/FEPath.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr float kWaitInterval = 0.3f;
constexpr int kBadRequest = 400;
constexpr int kRangeNotSatisfiable = 416;

struct LiveDownloaders {
    std::vector<std::shared_ptr<FDownloader>> mCreateTools;
};

}  // namespace

std::shared_ptr<FDownloader> FDownloader::CreateWebDown(std::string url, std::string method) {
    auto downloader = std::make_shared<FDownloader>(Key{}, std::move(url));
    if (!method.empty()) downloader->Method = std::move(method);
    downloader->mTool = std::make_unique<WebDownloader>();
    downloader->mTool->Init(*downloader);
    Runtime::Slot<LiveDownloaders>().mCreateTools.push_back(downloader);
    return downloader;
}

FDownloader::FDownloader(Key, std::string url) : URL(std::move(url)) {}

void FDownloader::SetFilePath(std::string path) {
    _filePath = std::move(path);
    mFileMode = !_filePath.empty();
}

void FDownloader::Send(DownCall callBack) {
    if (!mTool) throw std::logic_error("A downloader cannot be sent after its Clear");
    if (RefuseWhileInFlight()) return;
    m_error.clear();
    m_state = DownState::Wait;
    mTool->Init(*this);
    mTool->Send(std::move(callBack));
}

Routine FDownloader::Send() {
    if (RefuseWhileInFlight()) co_return;
    // The coroutine holds its own reference because a Clear during a wait drops the one in the
    // list. Clear also turns Wait into Fail, which ends the loop below.
    const std::shared_ptr<FDownloader> keep = shared_from_this();
    Send(DownCall());
    do {
        co_await WaitSeconds(kWaitInterval);
    } while (m_state == DownState::Wait);
}

void FDownloader::Clear() {
    const std::shared_ptr<FDownloader> keep = shared_from_this();
    if (m_state == DownState::Wait) SetError("下载已取消");
    m_downBytes.clear();
    RequestBytes.reset();
    if (mTool) mTool->Close();
    mTool.reset();
    // Lets go of the stream without Discard, so a staging file stays on disk for a later
    // downloader with the same Md5Tag.
    mBreakStream.reset();
    std::erase(Runtime::Slot<LiveDownloaders>().mCreateTools, keep);
}

float FDownloader::Progress() const {
    if (m_totalLength <= 0) return 0;
    return static_cast<float>(static_cast<double>(m_downingLength) / static_cast<double>(m_totalLength));
}

void FDownloader::CreateStream() {
    if (mBreakStream) return;
    if (mFileMode) {
        FEPath::CreateDirectory(FEPath::GetDirectoryName(_filePath));
        mBreakStream.emplace(_GetTempPathName(), !Md5Tag.empty());
    } else {
        mBreakStream.emplace();
    }
}

std::int64_t FDownloader::GetBreakStreamCount() const {
    return mBreakStream ? mBreakStream->Position() : 0;
}

void FDownloader::BeginBody(std::int64_t offset, std::int64_t totalLength) {
    if (!mFileMode) RefuseBeyondMemory(totalLength);
    // An answer with the whole resource comes with offset 0 and so drops what was staged, while
    // one that continues at 600 keeps the first 600 bytes.
    if (mBreakStream) mBreakStream->TruncateAt(offset);
    m_downingLength = offset;
    m_totalLength = totalLength;
}

void FDownloader::WriteStream(std::string_view bytes) {
    if (!mBreakStream) return;
    // Checked again as the bytes arrive, because the announced total may be 0 for unknown.
    if (!mFileMode) RefuseBeyondMemory(mBreakStream->Position() + std::ssize(bytes));
    mBreakStream->Write(bytes);
    m_downingLength = mBreakStream->Position();
}

void FDownloader::RefuseBeyondMemory(std::int64_t size) {
    const std::int64_t most = ZefraManager::Setup().MostBytesInMemory;
    if (size <= most) return;
    DiscardStream();
    throw std::runtime_error(fmt::format("下载内容超过内存上限{}字节", most));
}

void FDownloader::HandleStream() {
    if (!mBreakStream) {
        m_state = DownState::Fail;
        return;
    }
    if (mBreakStream->Path().empty()) {
        m_downBytes = mBreakStream->TakeBytes();
    } else if (!Accepts || Accepts(mBreakStream->Path())) {
        // If the move throws, the state is not yet Success and the stream is still there for
        // another Send.
        mBreakStream->MoveTo(_filePath);
    } else {
        DiscardStream();
        return SetError("下载内容校验失败");
    }
    mBreakStream.reset();
    m_state = DownState::Success;
}

void FDownloader::ExceptionCode(int status) {
    const bool isRangeRejected = status == kBadRequest || status == kRangeNotSatisfiable;
    // With bytes staged, either status is taken as a refusal of the range asked for. If they were
    // kept, the next Send would ask for the same range again.
    if (isRangeRejected && GetBreakStreamCount() > 0) DiscardStream();
}

void FDownloader::DiscardStream() {
    if (mBreakStream) mBreakStream->Discard();
    mBreakStream.reset();
    m_downingLength = 0;
}

void FDownloader::SetError(std::string error) {
    m_error = std::move(error);
    m_state = DownState::Fail;
}

bool FDownloader::RefuseWhileInFlight() const {
    if (m_state == DownState::Wait) Log::Error("正在下载中,无法重复下载");
    return m_state == DownState::Wait;
}

std::string FDownloader::_GetTempPathName() const {
    return _filePath + (Md5Tag.empty() ? "" : "_" + Md5Tag) + ".temp";
}

}  // namespace Kesmer
