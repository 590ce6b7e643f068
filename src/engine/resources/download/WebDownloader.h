#pragma once

#include <memory>

#include "engine/resources/download/DownTool.h"
#include "platform/core/Ref.h"
#include "platform/net/HttpRequest.h"

namespace Kesmer {

// The HTTP back end of a downloader. Only a 206 answer continues the staged bytes; any other success brings
// the whole resource, and the body of an error is never staged.
class WebDownloader : public DownTool, public platform::Tracked {
public:
    void Init(FDownloader& downloader) override { mDownloader = &downloader; }
    void Send(DownCall callBack) override;
    void Close() override { m_request.reset(); }

private:
    class MyWebDownloadHandler;

    static platform::Routine SendDownloader(platform::Ref<WebDownloader> self, DownCall callBack);

    void StartRequest();
    void Conclude();
    bool IsInFlight() const { return m_request && !m_request->IsDone(); }

    // Owns this back end.
    FDownloader* mDownloader = nullptr;
    std::unique_ptr<platform::HttpRequest> m_request;
    bool m_hasAnswer = false;
};

}  // namespace Kesmer
