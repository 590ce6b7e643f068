#pragma once

#include <memory>

namespace SmallGame {

class Manager;

// One battle instance, as its users see it.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual int ID() const = 0;
    virtual SmallGame::Manager& Manager() const = 0;
};

// A battle instance with a manager of its own, initialised and ready for `CreateScene`.
class GameData final : public IGameData {
public:
    explicit GameData(int id);
    ~GameData() override;

    int ID() const override { return m_id; }
    SmallGame::Manager& Manager() const override { return *m_manager; }

private:
    int m_id;
    std::unique_ptr<SmallGame::Manager> m_manager;
};

}  // namespace SmallGame
