/*
 * Keeps one battle for the running program and swaps it on Clear, which empties the old context
 * before Init puts an indexed new one in its place.
 */
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"

#include "Scripts/SmallGame/Battle/Entity/BaseContexHelp.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "platform/core/Runtime.h"

namespace SmallGame {

Contexs& Contexs::Ins() {
    return platform::Runtime::Slot<Contexs>();
}

IContexHelp& Contexs::Server() {
    return *Ins().m_server;
}

std::shared_ptr<IContexHelp> Contexs::ServerHelp() const {
    return m_server;
}

void Contexs::Clear() {
    m_server->Clear();
    Init();
}

void Contexs::Init() {
    m_server = std::make_shared<DataContex>();
    // Done at once, while the new context still has no entities.
    ContexExtension::InitContexEntityIndex(*m_server);
}

}  // namespace SmallGame
