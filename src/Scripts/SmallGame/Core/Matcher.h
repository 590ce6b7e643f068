#pragma once

#include <optional>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Scripts/SmallGame/Core/IndexCore.h"
#include "platform/core/Log.h"

namespace Varnel {

// Says which entities belong to a group. Matchers are values: two of one class with the same rules are equal,
// so a context keeps one group however many matchers ask for it.
//
//     contex.GetGroup(GameMatcher::AllOf({GameMatcher::Pos}).NoneOf({GameMatcher::Frozen}));
//
// AnyOf and NoneOf add a rule to a matcher; CreateAnyOf and CreateNoneOf start a new one with that rule.
template <class TEntity>
class Matcher {
public:
    // Matchers of one id each, standing for those ids.
    using Matchers = std::span<const Matcher>;

    Matcher() = default;
    Matcher(const Matcher& other) : m_matchOfIndexCore(other.m_matchOfIndexCore) {}
    virtual ~Matcher() = default;

    // The cached hash depends on the class, so a copy takes the rules alone.
    Matcher& operator=(const Matcher& other) {
        m_matchOfIndexCore = other.m_matchOfIndexCore;
        ClearCache();
        return *this;
    }

    static Matcher AllOf(std::vector<int> indexs) { return CreateByRule(MatchType::All, std::move(indexs)); }
    static Matcher AllOf(Matchers matchers) { return CreateByRule(MatchType::All, matchers); }
    static Matcher CreateAnyOf(std::vector<int> indexs) {
        return CreateByRule(MatchType::Any, std::move(indexs));
    }
    static Matcher CreateAnyOf(Matchers matchers) { return CreateByRule(MatchType::Any, matchers); }
    static Matcher CreateNoneOf(std::vector<int> indexs) {
        return CreateByRule(MatchType::NoneAny, std::move(indexs));
    }
    static Matcher CreateNoneOf(Matchers matchers) { return CreateByRule(MatchType::NoneAny, matchers); }

    static Matcher CreateByRule(MatchType type, std::vector<int> indexs) {
        Matcher matcher;
        matcher.SetSubRule(type, std::move(indexs));
        return matcher;
    }

    static Matcher CreateByRule(MatchType type, Matchers matchers) {
        return CreateByRule(type, MergeIndexs(matchers));
    }

    // The id of each matcher, in their order; 0, with an error logged, for one that has not exactly one.
    static std::vector<int> MergeIndexs(Matchers matchers) {
        std::vector<int> indexs;
        for (const Matcher& matcher : matchers) {
            const bool isSingle = matcher.Indexs().size() == 1;
            if (!isSingle) platform::Log::Error("只能添加Index长度为1的Matcher");
            indexs.push_back(isSingle ? matcher.Indexs().front() : 0);
        }
        return indexs;
    }

    Matcher& AnyOf(std::vector<int> indexs) { return SetSubRule(MatchType::Any, std::move(indexs)); }
    Matcher& AnyOf(Matchers matchers) { return SetSubRule(MatchType::Any, matchers); }
    Matcher& NoneOf(std::vector<int> indexs) { return SetSubRule(MatchType::NoneAny, std::move(indexs)); }
    Matcher& NoneOf(Matchers matchers) { return SetSubRule(MatchType::NoneAny, matchers); }

    Matcher& SetSubRule(MatchType type, std::vector<int> indexs) {
        m_matchOfIndexCore.SetIndexs(type, IndexCore::DistinctIndexs(std::move(indexs)));
        ClearCache();
        return *this;
    }

    // Unlike every other form, this one keeps the ids as they come: unsorted and with their repeats.
    Matcher& SetSubRule(MatchType type, Matchers matchers) {
        m_matchOfIndexCore.SetIndexs(type, MergeIndexs(matchers));
        ClearCache();
        return *this;
    }

    void ClearCache() {
        m_indexs.reset();
        m_hash.reset();
    }

    // Every component id the matcher depends on, ascending.
    const std::vector<int>& Indexs() const {
        if (!m_indexs) m_indexs = m_matchOfIndexCore.GetRelationIndexs();
        return *m_indexs;
    }

    bool Matches(const TEntity& entity) const { return m_matchOfIndexCore.Matches(entity); }

    int GetHashCode() const {
        if (!m_hash) m_hash = m_matchOfIndexCore.HandleHash(static_cast<int>(typeid(*this).hash_code()));
        return *m_hash;
    }

    bool Equals(const Matcher& other) const { return typeid(*this) == typeid(other) && HasSameRules(other); }
    bool HasSameRules(const Matcher& other) const {
        return m_matchOfIndexCore.EqualIndexs(other.m_matchOfIndexCore);
    }

private:
    IndexCore m_matchOfIndexCore;
    mutable std::optional<std::vector<int>> m_indexs;
    mutable std::optional<int> m_hash;
};

template <class TEntity>
using IMatcher = Matcher<TEntity>;

}  // namespace Varnel
