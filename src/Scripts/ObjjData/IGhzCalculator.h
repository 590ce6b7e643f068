#pragma once

namespace ObjE {

// A world's step budget, as its time-sliced cursors see it.
class IGhzCalculator {
public:
    virtual ~IGhzCalculator() = default;

    // The current pass is not the first of this world update.
    virtual bool IsRepeat() const = 0;
    virtual bool IsOverGhz() const = 0;
    virtual void addStep() = 0;
};

}  // namespace ObjE
