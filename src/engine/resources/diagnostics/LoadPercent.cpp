#include "engine/resources/diagnostics/LoadPercent.h"

#include "platform/core/Runtime.h"

namespace Kesmer {

namespace {

struct SharedSink {
    std::shared_ptr<LoadPercent> Main = std::make_shared<LoadPercent>();
};

}  // namespace

std::shared_ptr<LoadPercent> LoadPercent::GetNonePrecent() {
    const auto& main = platform::Runtime::Slot<SharedSink>().Main;
    main->mPerDatas = {};
    return main;
}

std::shared_ptr<LoadPercent> LoadPercent::CreateBranch(float pre, bool abs) {
    auto branch = std::make_shared<LoadPercent>();
    branch->mParent = shared_from_this();
    branch->mRelativePer = abs ? pre : (1 - mPerDatas.pre) * pre;
    return branch;
}

void LoadPercent::GoOn(float per, const std::string& dec) {
    if (mParent) mParent->AddOn((per - mPerDatas.pre) * mRelativePer, dec);
    mPerDatas.pre = per;
    if (!dec.empty()) mPerDatas.dec = dec;
}

void LoadPercent::AddOn(float per, const std::string& dec) {
    GoOn(mPerDatas.pre + per, dec);
}

void LoadPercent::Reset(const std::string& dec) {
    GoOn(0, dec);
}

void LoadPercent::GoOn(const std::string& dec, std::int64_t times) {
    AddOn(static_cast<float>(mNextPer * static_cast<double>(times)), dec);
}

void LoadPercent::SetTimece(std::int64_t num) {
    if (num != 0) mNextPer = 1 / static_cast<float>(num);
}

void LoadPercent::SetKD(const std::string& key, const std::string& dec) {
    if (!key.empty()) mPerDatas.key = key;
    mPerDatas.dec = dec;
    if (mParent) mParent->SetKD(key, dec);
}

void LoadPercent::SetError(const std::string& error) {
    AddErrors(1, error);
}

void LoadPercent::Over(const std::string& dec, int errorNum, const std::string& errorDec) {
    GoOn(1, dec);
    m_isOver = true;
    AddErrors(errorNum, errorDec);
    if (OnOver) OnOver(*this);
}

void LoadPercent::Clear() {
    m_isOver = false;
    m_errorNum = 0;
    m_errorDec.clear();
    Reset("");
}

void LoadPercent::AddErrors(int count, const std::string& text) {
    if (mParent) mParent->AddErrors(count, text);
    m_errorNum += count;
    if (!text.empty()) m_errorDec += "\n" + text;
}

}  // namespace Kesmer
