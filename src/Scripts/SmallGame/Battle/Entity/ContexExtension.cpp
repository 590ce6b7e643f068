/*
 * Builds text-keyed indexes over the battle context and answers lookups through them. Each index
 * follows the group of entities that have one kind of component, and a KeyOf overload turns that
 * component into the key. A lookup finds its index by name and type, so InitContexEntityIndex must
 * have run on the same context first.
 */
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"

#include <memory>
#include <stdexcept>

#include "Scripts/SmallGame/Battle/Entity/GameMatcher.h"
#include "Scripts/SmallGame/Core/EntityIndex.h"
#include "Scripts/SmallGame/Core/SingleEntityIndex.h"
#include "platform/core/text/NumberText.h"

namespace SmallGame::ContexExtension {

namespace {

using platform::NumberText;
using OneByText = Varnel::SingleEntityIndex<GameEntity, std::string>;
using ManyByText = Varnel::EntityIndex<GameEntity, std::string>;

std::string KeyOf(const UIDComponent& com) {
    return com.UID;
}
std::string KeyOf(const RoadIDComponent& com) {
    return com.RoadID;
}
// GetCurFlagEntity writes its number with the same call. Both sides must change together, or
// lookups find nothing.
std::string KeyOf(const FlagTypeComponent& com) {
    return NumberText::Write(com.FlagType);
}
// A tower's key is the text "Tower", which GetCurGameTypeEntity also gets from NameOf.
std::string KeyOf(const GameTypeComponent& com) {
    return NameOf(com.GameType);
}
std::string KeyOf(const BuffComponent& com) {
    return com.Target;
}

template <class TIndex, class TComponent>
void AddIndex(GameContex& contex, std::string_view name) {
    const auto getKey = [](const GameEntity&, const Varnel::IComponent* com) {
        // The cast is unchecked. It relies on the group's matcher naming TComponent's kind and no
        // other.
        return KeyOf(*static_cast<const TComponent*>(com));
    };
    GameGroup& group = contex.GetGroup(GameMatcher::AllOf({TComponent::kId}));
    contex.AddEntityIndex(std::make_unique<TIndex>(std::string(name), group, getKey));
}

template <class TIndex>
TIndex& GetIndex(GameContex& contex, std::string_view name) {
    // The cast also gives null when the name belongs to an index of the other type, so a lookup
    // must use the same alias as the registration below.
    auto* index = dynamic_cast<TIndex*>(contex.GetEntityIndex(name));
    if (!index) throw std::logic_error("The battle context has no indexes");
    return *index;
}

}  // namespace

void InitContexEntityIndex(IContexHelp& help) {
    GameContex& contex = help.Game();
    // A uid names one entity, so this index holds a single entity for each key. The others gather
    // a set, since many entities can share a road, a camp, a type or a target.
    AddIndex<OneByText, UIDComponent>(contex, UIDEntityIndex);
    AddIndex<ManyByText, RoadIDComponent>(contex, RoadIDEntityIndex);
    AddIndex<ManyByText, FlagTypeComponent>(contex, FlagEntityIndex);
    AddIndex<ManyByText, GameTypeComponent>(contex, GameTypeIndex);
    AddIndex<ManyByText, BuffComponent>(contex, BuffTargetIndex);
}

// Gives null when no entity has the uid, so callers test the result before use.
GameEntity* GetCurUIDEntity(GameContex& contex, const std::string& uid) {
    return GetIndex<OneByText>(contex, UIDEntityIndex).GetEntity(uid);
}

bool HasCurUIDEntity(GameContex& contex, const std::string& uid) {
    return GetCurUIDEntity(contex, uid) != nullptr;
}

const GameEntitySet& GetCurRoadEntity(GameContex& contex, const std::string& roadId) {
    return GetIndex<ManyByText>(contex, RoadIDEntityIndex).GetEntities(roadId);
}

const std::deque<GameEntitySet>& GetAllRoadEntity(GameContex& contex) {
    return GetIndex<ManyByText>(contex, RoadIDEntityIndex).Sets();
}

const GameEntitySet& GetCurFlagEntity(GameContex& contex, int flagType) {
    return GetIndex<ManyByText>(contex, FlagEntityIndex).GetEntities(NumberText::Write(flagType));
}

const GameEntitySet& GetCurGameTypeEntity(GameContex& contex, SmallGameType gt) {
    return GetIndex<ManyByText>(contex, GameTypeIndex).GetEntities(NameOf(gt));
}

// A tower under two effects has two timers, and both are in its set.
const GameEntitySet& GetCurBuffSameTarget(GameContex& contex, const std::string& target) {
    return GetIndex<ManyByText>(contex, BuffTargetIndex).GetEntities(target);
}

}  // namespace SmallGame::ContexExtension
