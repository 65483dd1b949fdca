#include "online/session/Replicated.h"

#include "online/session/NetComponent.h"

namespace Velk::Online {

ReplicatedBase::ReplicatedBase(NetComponent& owner, std::span<const Word> initial, Traits traits)
    : _owner(owner), _traits(std::move(traits))
{
    for (const Word word : initial)
        _initial.push_back(_traits.Limits.Clamp(word));
    Reset();
    owner._properties.push_back(this);
}

void ReplicatedBase::Write(std::span<Word> words)
{
    for (Word& word : words)
        word = _traits.Limits.Clamp(word);
    if (std::ranges::equal(words, _words) || (_traits.IsValid && !_traits.IsValid(words)))
        return;

    std::ranges::copy(words, _words.begin());
    if (_owner.IsSpawned())
        _owner.Object().OnWritten(*this);
    else
        _agreed = _words;
}

bool ReplicatedBase::Accept(std::span<const Word> words)
{
    const bool isValue =
        words.size() == _words.size() && _traits.Limits.Holds(words) && (!_traits.IsValid || _traits.IsValid(words));
    if (!isValue || std::ranges::equal(words, _agreed))
        return false;
    _agreed.assign(words.begin(), words.end());
    PutBack();
    return true;
}

} // namespace Velk::Online
