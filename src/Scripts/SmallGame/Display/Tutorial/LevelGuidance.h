#pragma once

namespace SmallGame {

class SmallGameGuidance;

// The steps by which the guidance leads through one level.
class LevelGuidance {
public:
    virtual ~LevelGuidance() = default;
    virtual void OnInit(SmallGameGuidance& runner) const = 0;
};

class Level1Guidance : public LevelGuidance {
public:
    void OnInit(SmallGameGuidance& runner) const override;
};

class Level2Guidance : public LevelGuidance {
public:
    void OnInit(SmallGameGuidance& runner) const override;
};

}  // namespace SmallGame
