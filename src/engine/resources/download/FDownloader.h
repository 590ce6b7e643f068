#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/download/DownTool.h"
#include "engine/resources/download/StagingStream.h"
#include "engine/runtime/core/UnitData.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

// An HTTP request whose body goes into a file or into memory, where it may take no more than
// `HostSetup::MostBytesInMemory`. A file is staged as "<FilePath>.temp" and
// replaces its target only when it is whole. Sending again after a failure asks for the rest only; with an
// `Md5Tag`, so does a new downloader for the same file, even in a later run.
//
// A downloader lives until its `Clear`, whether or not its maker still holds it.
class FDownloader : public UnitData, public std::enable_shared_from_this<FDownloader> {
    struct Key {};

public:
    enum class DownState { None, Wait, Success, Fail };

    // An empty method leaves "POST".
    static std::shared_ptr<FDownloader> CreateWebDown(std::string url, std::string method);
    FDownloader(Key, std::string url);

    std::string URL;
    std::string Method = "POST";
    // Seconds; only a value above 0 sets a limit.
    int Timeout = 0;
    // Names the expected content. The staging file is then "<FilePath>_<Md5Tag>.temp", and is resumed.
    std::string Md5Tag;
    std::optional<std::string> RequestBytes;
    // Asked about the whole staging file. If it refuses, that file is deleted and the request fails.
    std::function<bool(const std::string& stagingFile)> Accepts;

    const std::string& FilePath() const { return _filePath; }
    // Empty keeps the body in memory.
    void SetFilePath(std::string path);
    std::string ContentType() const { return "application/x-www-form-urlencoded"; }

    // Both refuse, with an error in the log, while a request is in flight.
    void Send(DownCall callBack);
    platform::Routine Send();
    // Ends its life. A request in flight is abandoned without its callback.
    void Clear();

    DownState State() const { return m_state; }
    const std::string& Error() const { return m_error; }
    // Both count from the start of the resource, not of the answer.
    std::int64_t TotalLength() const { return m_totalLength; }
    std::int64_t DowningLength() const { return m_downingLength; }
    float Progress() const;
    // The body after a success in memory mode.
    const std::string& DownBytes() const { return m_downBytes; }

    // For the back end. What the file system refuses is thrown as `std::system_error`.
    void CreateStream();
    std::int64_t GetBreakStreamCount() const;
    // An answer begins that brings the resource from `offset` on. 0 stands for an unknown total length.
    void BeginBody(std::int64_t offset, std::int64_t totalLength);
    void WriteStream(std::string_view bytes);
    void HandleStream();
    void ExceptionCode(int status);
    void DiscardStream();
    void SetError(std::string error);

private:
    bool RefuseWhileInFlight() const;
    // Throws, and drops what was received, when a body in memory would pass the host's bound.
    void RefuseBeyondMemory(std::int64_t size);
    std::string _GetTempPathName() const;

    std::unique_ptr<DownTool> mTool;
    std::optional<StagingStream> mBreakStream;
    std::string _filePath;
    bool mFileMode = false;
    DownState m_state = DownState::None;
    std::string m_error;
    std::int64_t m_totalLength = 0;
    std::int64_t m_downingLength = 0;
    std::string m_downBytes;
};

}  // namespace Kesmer
