#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"
#include "Scripts/SmallGame/Core/Contex.h"
#include "platform/core/Runtime.h"

namespace {

using namespace Varnel;

template <int Id>
struct Slot final : IComponent {
    int ComType() const override { return Id; }
    void Clear() override {}
};

// One replace on a member of four groups, one of them collected.
void ComponentReplace(benchmark::State& state) {
    const platform::Runtime runtime;
    Entity entity;
    Contex<Entity> contex(3, [&]() -> Entity& { return entity; });
    contex.GetGroup(Matcher<Entity>::AllOf({0, 1}));
    contex.GetGroup(Matcher<Entity>::AllOf({0}).NoneOf({2}));
    contex.GetGroup(Matcher<Entity>::CreateAnyOf({0, 2}));
    const auto collector = contex.CreateCollector(Matcher<Entity>::AllOf({0}), EntityGroupEvent::Add);
    contex.CreateEntity().AddComponent(ComponentPool::GetUnit<Slot<1>>());

    const auto replace = [&] {
        entity.AddComponent(ComponentPool::GetUnit<Slot<0>>());
        collector->ClearCollectedEntities();
    };
    // The first call fills the slot and the second puts a spare into the pool.
    replace();
    replace();

    const AllocationCounter allocations;
    for ([[maybe_unused]] auto _ : state) replace();
    allocations.Report(state);
}
BENCHMARK(ComponentReplace);

}  // namespace
