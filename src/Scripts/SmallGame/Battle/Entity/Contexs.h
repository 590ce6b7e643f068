#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/Entity/IContexHelp.h"

namespace SmallGame {

class BaseContexHelp;

// Holds the current battle. Everyone, inside the simulation or outside, reaches the battle through it.
class Contexs {
public:
    Contexs() { Init(); }

    static Contexs& Ins();

    // Valid until the next Clear. Whoever keeps the battle longer holds ServerHelp().
    static IContexHelp& Server();
    std::shared_ptr<IContexHelp> ServerHelp() const;

    // Ends the current battle, which those who still hold it find empty, and makes a fresh one.
    void Clear();

private:
    void Init();

    std::shared_ptr<BaseContexHelp> m_server;
};

}  // namespace SmallGame
