#pragma once

#include <string>
#include <vector>

#include "engine/resources/files/Save_Object.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// One captured message.
struct LogInfo {
    static void Describe(platform::TypeBuilder<LogInfo>& type);

    // The values of `logType`, as log files hold them.
    static constexpr int kError = 0;
    static constexpr int kWarning = 2;
    static constexpr int kLog = 3;
    static constexpr int kException = 4;

    bool IsError() const { return logType == kError || logType == kException; }

    std::string logName;
    std::string logStack;
    int logType = kError;
};

// How many runs have had an error.
class LogVersion : public Save_Object {
public:
    static void Describe(platform::TypeBuilder<LogVersion>& type);

    // 0 before the first.
    static int Stored();

    int version = 0;
};

// The log of one run. Its texts lose their spaces when they are read back.
class LogFile : public Save_Object {
public:
    static void Describe(platform::TypeBuilder<LogFile>& type);

    int version = 0;
    std::string time;
    std::vector<LogInfo> firstError;
    // The whole log as it stood at the last save.
    std::vector<LogInfo> mAllLog;

protected:
    void _SaveFile(const std::string& realPath) override;
};

}  // namespace Kesmer
