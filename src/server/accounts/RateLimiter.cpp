#include "server/accounts/RateLimiter.h"

#include <algorithm>

namespace Velk::Server {

RateLimiter::RateLimiter(Rate rate) : _rate(rate) {}

bool RateLimiter::TryTake(const std::string& caller, DateTime now)
{
    // A full bucket is the same as none, which keeps the map to the callers of the last minute or so.
    if (now >= _nextSweep) {
        std::erase_if(_buckets, [&](const auto& entry) { return Level(entry.second, now) >= _rate.Burst; });
        _nextSweep = now + std::chrono::minutes(1);
    }

    Bucket& bucket = _buckets.try_emplace(caller, Bucket{_rate.Burst, now}).first->second;
    bucket = {Level(bucket, now), now};
    if (bucket.Requests < 1)
        return false;
    bucket.Requests -= 1;
    return true;
}

bool RateLimiter::IsSpent(const std::string& caller, DateTime now) const
{
    const auto found = _buckets.find(caller);
    return found != _buckets.end() && Level(found->second, now) < 1;
}

double RateLimiter::Level(const Bucket& bucket, DateTime now) const
{
    const double elapsed = std::max(0.0, std::chrono::duration<double>(now - bucket.MeasuredAt).count());
    return std::min(_rate.Burst, bucket.Requests + elapsed * _rate.PerSecond);
}

} // namespace Velk::Server
