#pragma once

namespace Varnel {

// Anything a feature can hold. A system joins a phase by implementing that phase's interface.
class IEntitySystem {
public:
    IEntitySystem() = default;
    IEntitySystem(const IEntitySystem&) = delete;
    IEntitySystem& operator=(const IEntitySystem&) = delete;
    virtual ~IEntitySystem() = default;
};

class IInitSytstem : public virtual IEntitySystem {
public:
    virtual void OnInit() = 0;
};

class IUpdateSystem : public virtual IEntitySystem {
public:
    virtual void Update() = 0;
};

class IClearupSystem : public virtual IEntitySystem {
public:
    virtual void Clearup() = 0;
};

class IDestorySystem : public virtual IEntitySystem {
public:
    virtual void OnDestroy() = 0;
};

class IReactiveSystem : public IUpdateSystem {
public:
    virtual void OnActive() = 0;
    virtual void DeActive() = 0;
    virtual void Clear() = 0;
};

}  // namespace Varnel
