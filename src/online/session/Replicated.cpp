/*
 * Keeps two copies of a property's words: the current value and the one last agreed. A local write
 * changes the current copy and, once the component is spawned, is passed on to its object. A value
 * from a peer replaces both copies if it is valid and new.
 */
#include "online/session/Replicated.h"

#include "online/session/NetComponent.h"

#include "base/BoundedLog.h"

#include <fmt/ranges.h>

namespace Velk::Online {
namespace {

// Other devices send what they like, so what they send wrong is logged within bounds.
Log::Bounded refusedFromPeers;

} // namespace

ReplicatedBase::ReplicatedBase(NetComponent& owner, std::span<const Word> initial, Traits traits)
    : _owner(owner), _traits(std::move(traits))
{
    for (const Word word : initial)
        _initial.push_back(_traits.Limits.Clamp(word));
    Reset();
    owner._properties.push_back(this);
}

std::string ReplicatedBase::Describe(std::span<const Word> words) const
{
    const auto index = std::ranges::find(_owner._properties, this) - _owner._properties.begin();
    return fmt::format("property {} of {} refused [{}], which is no value of it", index, _owner.GetNode().FullName(),
                       fmt::join(words, ", "));
}

void ReplicatedBase::Write(std::span<Word> words)
{
    if (!_traits.Limits.Holds(words) || (_traits.IsValid && !_traits.IsValid(words))) {
        Log::Error("The {}", Describe(words));
        return;
    }
    if (std::ranges::equal(words, _words))
        return;

    std::ranges::copy(words, _words.begin());
    // Before the spawn a write counts as agreed at once, so a later PutBack does not undo it.
    if (_owner.IsSpawned())
        _owner.Object().OnWritten(*this);
    else
        _agreed = _words;
}

bool ReplicatedBase::Accept(std::span<const Word> words)
{
    const bool isValue =
        words.size() == _words.size() && _traits.Limits.Holds(words) && (!_traits.IsValid || _traits.IsValid(words));
    if (!isValue)
        refusedFromPeers.Warning("A peer's value was dropped: the {}", Describe(words));
    // Compared with the agreed words, not the current ones: a repeat of the agreed value is no
    // news, even if a local write has changed the current words.
    if (!isValue || std::ranges::equal(words, _agreed))
        return false;
    _agreed.assign(words.begin(), words.end());
    PutBack();
    return true;
}

} // namespace Velk::Online
