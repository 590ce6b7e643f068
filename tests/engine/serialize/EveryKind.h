#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/core/types/TypeOf.h"

// Records for the serializer's tests and fuzz targets.
namespace samples {

enum class Side { Left, Right, Middle };

struct Leaf {
    int v = 7;

    static void Describe(platform::TypeBuilder<Leaf>& type) { type.Field("v", &Leaf::v); }
    bool operator==(const Leaf&) const = default;
};

struct Tree {
    std::vector<Tree> branches;

    static void Describe(platform::TypeBuilder<Tree>& type) { type.Field("branches", &Tree::branches); }
    bool operator==(const Tree&) const = default;
};

// One member of every kind, and one more from its base.
struct EveryKind : Leaf {
    int count = 0;
    bool flag = false;
    std::uint8_t byte = 0;
    Side side = Side::Left;
    float rate = 0;
    std::int64_t big = 0;
    std::string name;
    std::vector<Side> sides;
    platform::Array<Leaf> leaves;
    tsl::ordered_map<std::string, int> map;
    Tree tree;
    int scratch = 0;

    static void Describe(platform::TypeBuilder<EveryKind>& type) {
        type.Base<Leaf>()
            .Field("count", &EveryKind::count)
            .Field("flag", &EveryKind::flag)
            .Field("byte", &EveryKind::byte)
            .Field("side", &EveryKind::side)
            .Field("rate", &EveryKind::rate)
            .Field("big", &EveryKind::big)
            .Field("name", &EveryKind::name)
            .Field("sides", &EveryKind::sides)
            .Field("leaves", &EveryKind::leaves)
            .Field("map", &EveryKind::map)
            .Field("tree", &EveryKind::tree)
            .TransientField("scratch", &EveryKind::scratch);
    }
    bool operator==(const EveryKind&) const = default;
};

// A key that stores its id but not its weight.
struct Weighted {
    int id = 0;
    double weight = 0;

    static void Describe(platform::TypeBuilder<Weighted>& type) {
        type.Field("id", &Weighted::id).Field("weight", &Weighted::weight);
    }
    auto operator<=>(const Weighted&) const = default;
};

// `N` numbers that the formats leave out.
template <std::size_t N>
using Numbers = std::array<double, N>;

// A record that stores its id and holds far more.
template <std::size_t N>
struct Heavy {
    int id = 0;
    Numbers<N> numbers{};

    static void Describe(platform::TypeBuilder<Heavy>& type) {
        type.Field("id", &Heavy::id).Field("numbers", &Heavy::numbers);
    }
    bool operator==(const Heavy&) const = default;
};

// Every kind, and dictionaries and lists whose keys, values and elements store only part of themselves
// or nothing at all.
struct PartlyStored {
    EveryKind every;
    std::map<Weighted, int> byWeight;
    tsl::ordered_map<int, Numbers<1024>> numbers;
    std::map<int, Heavy<1024>> heavies;
    std::vector<Heavy<1024>> parts;

    static void Describe(platform::TypeBuilder<PartlyStored>& type) {
        type.Field("every", &PartlyStored::every)
            .Field("byWeight", &PartlyStored::byWeight)
            .Field("numbers", &PartlyStored::numbers)
            .Field("heavies", &PartlyStored::heavies)
            .Field("parts", &PartlyStored::parts);
    }
    bool operator==(const PartlyStored&) const = default;
};

}  // namespace samples
