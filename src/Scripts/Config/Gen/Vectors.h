/*
 * Reads small groups of floats from JSON objects with one member per axis, through the same
 * `Describe` and `ReadFields` pair that the rows use.
 */
#pragma once

#include "Scripts/Config/Gen/Row.h"

// The vector types that a table column can have.
namespace cfg {

// Not derived from `Row`, so it has no type id and no `ToString`, and it declares the empty
// `ResolveRef` itself.
struct vector2 {
    float X = 0;
    float Y = 0;

    static void Describe(platform::TypeBuilder<vector2>& type) {
        type.Field("x", &vector2::X).Field("y", &vector2::Y);
    }

    vector2() = default;
    // {"x":1.5,"y":2.5} gives X = 1.5 and Y = 2.5, while {"x":1.5} throws because "y" is missing.
    explicit vector2(const platform::Json& node) { ReadFields(node, *this); }
    static vector2 Deserializevector2(const platform::Json& node) { return vector2(node); }
    void ResolveRef(const Tables&) {}
};

struct vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static void Describe(platform::TypeBuilder<vector3>& type) {
        type.Field("x", &vector3::X).Field("y", &vector3::Y).Field("z", &vector3::Z);
    }

    vector3() = default;
    // An object without "z" throws here, whereas `vector2` would accept one that has it and pass
    // the extra member over.
    explicit vector3(const platform::Json& node) { ReadFields(node, *this); }
    static vector3 Deserializevector3(const platform::Json& node) { return vector3(node); }
    void ResolveRef(const Tables&) {}
};

struct vector4 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    static void Describe(platform::TypeBuilder<vector4>& type) {
        type.Field("x", &vector4::X).Field("y", &vector4::Y).Field("z", &vector4::Z).Field("w", &vector4::W);
    }

    vector4() = default;
    explicit vector4(const platform::Json& node) { ReadFields(node, *this); }
    static vector4 Deserializevector4(const platform::Json& node) { return vector4(node); }
    void ResolveRef(const Tables&) {}
};

}  // namespace cfg
