/*
 * Gathers the networked components of a tree, numbers their properties and calls, and carries the
 * object through its life: `Attach` gives it an identity, `Announce` runs the spawn hooks,
 * `PassTo` changes its authorities and `Detach` ends it. The properties lie end to end as one row
 * of words, and saving, loading and lookup all rely on that layout.
 */
#include "online/session/NetObject.h"

#include "engine/scene/Fields.h"
#include "online/session/NetTransform.h"
#include "online/session/Replicator.h"

namespace Velk::Online {

VELK_COMPONENT(NetObject);

SessionRunner& NetObject::Runner() const { return static_cast<SessionRunner&>(*_runner); }

void NetObject::Configure(Fields& fields) { fields.Read("belongsToSession", _belongsToSession); }

// Every device builds the same template, so the order of declaration is all they need to agree on.
void NetObject::OnCreate()
{
    _components = GetNode().FindAllInTree<NetComponent>(eSearch::IncludeHidden);
    _transform = GetNode().Find<NetTransform>();
    for (NetComponent* component : _components) {
        component->_object = this;
        for (ReplicatedBase* property : component->_properties) {
            // The words counted so far are where this property starts: sizes of 1, 3 and 1 give
            // first words 0, 1 and 4.
            property->_firstWord = static_cast<std::uint16_t>(_wordCount);
            _wordCount += property->_words.size();
            _properties.push_back(property);
        }
        for (RemoteCallBase* call : component->_calls) {
            call->_index = static_cast<std::uint8_t>(_calls.size());
            _calls.push_back(call);
        }
    }
    if (_wordCount > Relay::MaxObjectWords)
        Fatal("{} replicates more than {} words", GetNode().FullName(), Relay::MaxObjectWords);
}

Replicator& NetObject::GetReplicator() const { return *Runner()._replicator; }

void NetObject::OnWritten(ReplicatedBase& property) { GetReplicator().OnWritten(*this, property); }

void NetObject::Attach(SessionRunner& runner, ObjectId id, PlayerId stateAuthority, PlayerId inputAuthority)
{
    _runner = &runner;
    _id = id;
    _localPlayer = runner.LocalPlayer();
    _stateAuthority = stateAuthority;
    _inputAuthority = inputAuthority;
    for (ReplicatedBase* property : _properties) {
        property->Reset();
        property->_isUnsent = false;
    }
}

void NetObject::Announce()
{
    // An object that is not spawned yet keeps its flag down and can be announced later. The flag
    // goes up before the hooks run, so a nested call returns here.
    if (!IsSpawned() || std::exchange(_isAnnounced, true))
        return;
    Notify(&NetComponent::Spawned);
    // Asked again because a `Spawned` hook may have despawned the object.
    if (HasStateAuthority() && IsSpawned())
        Notify(&NetComponent::AuthorityGained);
}

void NetObject::Tick()
{
    for (NetComponent* component : _components) {
        // Checked anew for each component: when one despawns the object in its tick, the rest are
        // skipped.
        if (IsSpawned() && _isAnnounced && component->IsWorking())
            component->Tick();
    }
}

void NetObject::PassTo(PlayerId stateAuthority, PlayerId inputAuthority)
{
    _stateAuthority = stateAuthority;
    _inputAuthority = inputAuthority;
    for (ReplicatedBase* property : _properties)
        property->PutBack();
    // After the authorities are set, since the transform takes its role from them, and before the
    // hooks, so that `AuthorityGained` finds the node at its final pose.
    if (_transform)
        _transform->OnHandover();
    if (HasStateAuthority())
        Notify(&NetComponent::AuthorityGained);
}

void NetObject::Detach()
{
    // An object that was never announced gets no `Despawned`. The identity is cleared only
    // afterwards, as the hooks may still ask for it; without a local player both authority checks
    // then answer false.
    if (std::exchange(_isAnnounced, false))
        Notify(&NetComponent::Despawned);
    _id = NoObject;
    _localPlayer = NoPlayer;
}

void NetObject::Notify(void (NetComponent::*hook)())
{
    for (NetComponent* component : _components)
        (component->*hook)();
}

std::vector<Word> NetObject::SaveWords() const
{
    std::vector<Word> words;
    for (const ReplicatedBase* property : _properties)
        words.insert(words.end(), property->_words.begin(), property->_words.end());
    return words;
}

void NetObject::LoadWords(std::span<const Word> words)
{
    // The words must be a full set, laid out as `SaveWords` does it; `subspan` does not check the
    // length.
    for (ReplicatedBase* property : _properties)
        property->Accept(words.subspan(property->_firstWord, property->_words.size()));
}

bool NetObject::HoldsOnlyDeclaredValues() const
{
    return std::ranges::all_of(_properties, [](const ReplicatedBase* property) {
        const auto& traits = property->_traits;
        return traits.Limits.Holds(property->_words) && (!traits.IsValid || traits.IsValid(property->_words));
    });
}

ReplicatedBase* NetObject::PropertyAt(std::size_t firstWord) const
{
    // Matches only the start of a property: with first words 0, 1 and 4, asking for 2 gives null.
    const auto found = std::ranges::find(_properties, firstWord, &ReplicatedBase::_firstWord);
    return found != _properties.end() ? *found : nullptr;
}

} // namespace Velk::Online
