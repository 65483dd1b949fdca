#pragma once

#include "base/Random.h"

#include <set>

namespace Velk::Online {

// Chooses backend requests to fail before they are sent, to rehearse a bad connection.
class FaultPlan {
public:
    // 1 is the next request.
    void FailNth(int n) { _doomed.insert(_requestCount + n); }

    void FailShare(float share, std::uint64_t seed)
    {
        _share = share;
        _dice = Random(seed);
    }

    // True while a request chosen by FailNth has yet to be made.
    bool IsPending() const { return !_doomed.empty(); }

    bool FailsNext()
    {
        const bool isDoomed = _doomed.erase(++_requestCount) > 0;
        return isDoomed || (_share > 0 && _dice.Value() <= _share);
    }

private:
    std::int64_t _requestCount = 0;
    std::set<std::int64_t> _doomed;
    float _share = 0;
    Random _dice{0};
};

} // namespace Velk::Online
