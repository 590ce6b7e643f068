#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/runtime/core/UnitData.h"

namespace Kesmer {

// The progress of a long job made of nested steps. A node may be a branch that is worth a fixed share of
// its parent; moving it moves every ancestor by the weighted difference, so the root shows the whole job
// and the description of its latest step. Errors are data here: they are counted, never thrown.
//
// A branch keeps its parent alive, so nodes are made with `std::make_shared`.
class LoadPercent : public UnitData, public std::enable_shared_from_this<LoadPercent> {
public:
    struct PerData {
        std::string key;
        std::string dec;
        // Normally from 0 to 1; nothing clamps it.
        float pre = 0;
    };

    // The shared node for callers that were given no tracker, with its progress and texts emptied.
    static std::shared_ptr<LoadPercent> GetNonePrecent();

    // With `abs` the branch is worth `pre` of this node; without, `pre` of what this node has left to do.
    std::shared_ptr<LoadPercent> CreateBranch(float pre, bool abs);

    const PerData& GetPercent() const { return mPerDatas; }
    bool IsOver() const { return m_isOver; }
    int ErrorNum() const { return m_errorNum; }
    // The error texts, each after a line feed.
    const std::string& ErrorDec() const { return m_errorDec; }

    // In all of these an empty description leaves the present one.
    void GoOn(float per, const std::string& dec);
    void AddOn(float per, const std::string& dec);
    void Reset(const std::string& dec);
    // Advances by `times` of the equal steps that `SetTimece` divided the node into (100 by default).
    void GoOn(const std::string& dec, std::int64_t times);
    void SetTimece(std::int64_t num);

    // Sets the description, and the key unless it is empty, from here up to the root.
    void SetKD(const std::string& key, const std::string& dec);
    // An error counts once on this node and once on each ancestor, whether it comes from here or `Over`.
    void SetError(const std::string& error);
    void Over(const std::string& dec, int errorNum, const std::string& errorDec);
    void Clear();

    std::function<void(LoadPercent&)> OnOver;

    // A node never locks itself. Where a worker thread writes one, both sides hold this around each use.
    std::mutex Lock;

private:
    void AddErrors(int count, const std::string& text);

    PerData mPerDatas;
    std::shared_ptr<LoadPercent> mParent;
    float mRelativePer = 1;
    double mNextPer = 0.01f;
    bool m_isOver = false;
    int m_errorNum = 0;
    std::string m_errorDec;
};

}  // namespace Kesmer
