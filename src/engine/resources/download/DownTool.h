#pragma once

#include "platform/core/Delegate.h"

namespace Kesmer {

class FDownloader;

using DownCall = platform::Delegate<FDownloader&>;

// The back end that carries out a downloader's transfers.
class DownTool {
public:
    virtual ~DownTool() = default;

    virtual void Init(FDownloader& downloader) = 0;
    virtual void Send(DownCall callBack) = 0;
    // Abandons the transfer in flight, without its callback.
    virtual void Close() = 0;
};

}  // namespace Kesmer
