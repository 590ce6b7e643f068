#include "engine/resources/diagnostics/LogRecords.h"

namespace Kesmer {

using namespace platform;

namespace {

bool HasBalancedBraces(const std::string& text) {
    int depth = 0;
    for (const char letter : text) {
        if (letter == '{') ++depth;
        if (letter == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

// The text form has no escapes, so one stray brace would cost every message after it.
void MakeStorable(std::string& text) {
    if (HasBalancedBraces(text)) return;
    for (std::size_t at = 0; (at = text.find_first_of("{}", at)) != std::string::npos;) {
        text.replace(at, 1, text[at] == '{' ? "｛" : "｝");
    }
}

}  // namespace

void LogInfo::Describe(TypeBuilder<LogInfo>& type) {
    type.Field("logName", &LogInfo::logName)
        .Field("logStack", &LogInfo::logStack)
        .Field("logType", &LogInfo::logType);
}

void LogVersion::Describe(TypeBuilder<LogVersion>& type) {
    type.Field("version", &LogVersion::version);
}

int LogVersion::Stored() {
    LogVersion record;
    record.ReadFile();
    return record.version;
}

void LogFile::Describe(TypeBuilder<LogFile>& type) {
    type.Field("version", &LogFile::version)
        .Field("time", &LogFile::time)
        .Field("firstError", &LogFile::firstError)
        .Field("mAllLog", &LogFile::mAllLog);
}

void LogFile::_SaveFile(const std::string& realPath) {
    for (std::vector<LogInfo>* list : {&firstError, &mAllLog}) {
        for (LogInfo& info : *list) {
            MakeStorable(info.logName);
            MakeStorable(info.logStack);
        }
    }
    Save_Object::_SaveFile(realPath);
}

}  // namespace Kesmer
