#pragma once

namespace Varnel {

// An object that can be recycled. The pools hand objects back as they were returned and never call Clear.
class IPoolUnit {
public:
    virtual ~IPoolUnit() = default;

    virtual void Clear() = 0;
};

// One piece of an entity's data. Each class has one fixed id, which is also the slot it occupies.
class IComponent : public IPoolUnit {
public:
    virtual int ComType() const = 0;
};

}  // namespace Varnel
